#pragma once
// The language of the toolkit's own texts: its dialogs, the player's messages and its
// command line. The texts are written in English in the code; German is built into the
// library; other languages come from the gettext catalogs of the text domain "tamsel"
// installed beside the toolkit. Until an application chooses, the texts are German, as
// the toolkit's classes have always shown them; GuiApp follows the user's locale unless
// the application chose before it was made.
//
//     setLanguage("en");            // before GuiApp, which may print --help at once
//     GuiApp app(argc, argv);
#include <string>

// How the language in use was settled.
enum class LanguageSource {
    Default,    // nobody chose: German
    Chosen,     // setLanguage
    UserLocale, // followUserLanguage
};

// A locale name ("de", "en_GB", "fr_CA.UTF-8"; "C" and "POSIX" are English): German and
// English always; any other language when a catalog is found for it or, as gettext
// looks, for the language without its region; else English.
void setLanguage(const std::string& name);
// The user's locale as gettext reads it: the first of LC_ALL, LC_MESSAGES and LANG that
// is set; unless that is C or POSIX (or none is set, which is English), LANGUAGE before
// it, a list such as "fr:de" whose first language with texts wins.
void followUserLanguage();
// Back to the start: German, nobody chose.
void resetLanguage();
LanguageSource languageSource();
// "de", "en" or the language a catalog was found for ("fr", "pt_BR").
std::string currentLanguage();
// The catalog file gettext reads for it; empty for German, which is built in, and for
// English when no catalog is installed, whose texts are the code's own.
std::string currentCatalog();

// The text in the language in use; the English text itself when there is no translation.
// The result lives as long as the process.
const char* tr(const char* english) __attribute__((format_arg(1)));
// The same for a text that means something else elsewhere ("Cancel" of the message box).
const char* trIn(const char* context, const char* english) __attribute__((format_arg(2)));
// The singular or a plural form, by count.
const char* trPlural(const char* singular, const char* plural, unsigned long count) __attribute__((format_arg(1)))
__attribute__((format_arg(2)));

// Mark a text for translators where it is kept to be looked up later, with tr or trIn
// where it is shown (a table's entries); they give it back as it is.
constexpr const char* trNoop(const char* english) { return english; }
constexpr const char* trNoopIn(const char* /* context */, const char* english) { return english; }

// printf's format into a string: formatMessage(tr("Window %s not found"), name.c_str()).
// A number with a fraction is written with decimalSeparator, not with %f, whose point
// or comma would follow the process's locale instead of the language.
std::string formatMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The language's decimal separator: "," in German, "." in English.
std::string decimalSeparator();
