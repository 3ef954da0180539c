// The language of the toolkit's texts: choosing it, finding its catalog, looking texts up.
//
// [SECTION] Finding a language
// [SECTION] Catalog lookups through gettext
// [SECTION] Choosing
// [SECTION] Texts
#include "engine/translation.h"

#include "engine/data_places.h"
#include "engine/message_catalog.h"

#include <libintl.h>
#include <locale.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <type_traits>
#include <vector>

// msgfmt's German catalog, compiled in by the build.
extern const unsigned char germanCatalogBytes[];
extern const std::size_t germanCatalogSize;

// gettext's count of catalog changes: raised, it forgets the texts it has looked up, as
// its manual says to do when the language changes at run time.
extern "C" int _nl_msg_cat_cntr;

namespace {

const char* const textDomain = "tamsel";
const char* const catalogFile = "tamsel.mo";
constexpr char contextSeparator = '\004';

enum class Texts {
    German,  // the catalog built in
    Ids,     // the English texts of the code
    Catalog, // a catalog found on disk, read by gettext
};

struct Language {
    Texts texts = Texts::German;
    std::string name = "de";
    std::string catalog; // with Texts::Catalog, the file
    LanguageSource source = LanguageSource::Default;
};

// One language for the whole process, since dialogs and the player's messages are made
// long after the choice, by code that knows nothing of it.
Language language;

const MessageCatalog& germanCatalog()
{
    static const MessageCatalog catalog(germanCatalogBytes, germanCatalogSize);
    return catalog;
}

// ---------------------------------------------------------------------------
// [SECTION] Finding a language

// "pt_BR.UTF-8@x" without its codeset: "pt_BR@x", "pt_BR", "pt@x", "pt", the names gettext
// tries for it, most particular first.
std::vector<std::string> catalogNames(const std::string& name)
{
    const std::size_t at = name.find('@');
    const std::string modifier = at == std::string::npos ? "" : name.substr(at);
    const std::string base = name.substr(0, name.find_first_of(".@"));
    const std::string languageOnly = base.substr(0, base.find('_'));
    std::vector<std::string> names;
    for (const std::string& candidate : {base + modifier, base, languageOnly + modifier, languageOnly})
        if (!candidate.empty() && std::find(names.begin(), names.end(), candidate) == names.end())
            names.push_back(candidate);
    return names;
}

struct FoundCatalog {
    std::string folder; // what gettext binds the domain to
    std::string name;   // the language folder in it
    std::string file;
};

std::optional<FoundCatalog> findCatalog(const std::string& name)
{
    const std::vector<std::string> folders = dataPlaces("data/locale", TAMSEL_LOCALE_FROM_BINDIR, TAMSEL_LOCALE_DIR);
    for (const std::string& candidate : catalogNames(name)) {
        for (const std::string& folder : folders) {
            std::error_code error;
            const std::filesystem::path file = std::filesystem::path(folder) / candidate / "LC_MESSAGES" / catalogFile;
            if (std::filesystem::is_regular_file(file, error))
                return FoundCatalog{std::filesystem::absolute(folder, error).lexically_normal().string(), candidate,
                                    std::filesystem::absolute(file, error).lexically_normal().string()};
        }
    }
    return std::nullopt;
}

// The language a locale name stands for, if the toolkit has texts for it.
std::optional<Language> languageFor(std::string name)
{
    const std::string code = name.substr(0, name.find_first_of("_.@"));
    if (code == "de")
        return Language{Texts::German, "de", {}};
    if (code == "C" || code == "POSIX")
        name = "en";
    if (const std::optional<FoundCatalog> found = findCatalog(name)) {
        bindtextdomain(textDomain, found->folder.c_str());
        bind_textdomain_codeset(textDomain, "UTF-8");
        ++_nl_msg_cat_cntr;
        return Language{Texts::Catalog, found->name, found->file};
    }
    if (name.substr(0, name.find_first_of("_.@")) == "en")
        return Language{Texts::Ids, "en", {}};
    return std::nullopt;
}

Language firstWithTexts(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        if (std::optional<Language> found = languageFor(name))
            return *found;
    return *languageFor("en");
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<std::string> userLanguageNames()
{
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = environment(variable); !locale.empty())
            break;
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return {};
    const std::string list = environment("LANGUAGE");
    if (list.empty())
        return {locale};
    std::vector<std::string> names;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start)
            names.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// ---------------------------------------------------------------------------
// [SECTION] Catalog lookups through gettext

struct LocaleDeleter {
    void operator()(locale_t locale) const { freelocale(locale); }
};
using LocalePtr = std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleDeleter>;

// gettext reads LANGUAGE over any locale but C, and converts to the codeset bound; so a
// UTF-8 base that every glibc has serves every language, installed or not.
locale_t messagesLocale()
{
    static const LocalePtr locale(newlocale(LC_MESSAGES_MASK, "C.UTF-8", static_cast<locale_t>(nullptr)));
    return locale.get();
}

// For the length of one lookup, on this thread, gettext sees the language chosen, not
// the process's locale and LANGUAGE, which are the application's.
class CatalogLanguage {
public:
    explicit CatalogLanguage(const std::string& name)
        : hadLanguage(std::getenv("LANGUAGE") != nullptr),
          savedLanguage(environment("LANGUAGE")),
          previousLocale(uselocale(messagesLocale()))
    {
        setenv("LANGUAGE", name.c_str(), 1);
    }
    ~CatalogLanguage()
    {
        if (hadLanguage)
            setenv("LANGUAGE", savedLanguage.c_str(), 1);
        else
            unsetenv("LANGUAGE");
        uselocale(previousLocale);
    }
    CatalogLanguage(const CatalogLanguage&) = delete;
    CatalogLanguage& operator=(const CatalogLanguage&) = delete;

private:
    bool hadLanguage;
    std::string savedLanguage;
    locale_t previousLocale;
};

const char* catalogText(const std::string& key)
{
    if (!messagesLocale())
        return nullptr;
    const CatalogLanguage scope(language.name);
    const char* found = dgettext(textDomain, key.c_str());
    return found == key.c_str() ? nullptr : found;
}

std::string keyOf(const char* context, const char* english)
{
    return context ? std::string(context) + contextSeparator + english : std::string(english);
}

const char* lookUp(const char* context, const char* english)
{
    if (!english || !*english)
        return english;
    const char* found = nullptr;
    switch (language.texts) {
    case Texts::German:
        found = germanCatalog().find(keyOf(context, english));
        break;
    case Texts::Catalog:
        found = catalogText(keyOf(context, english));
        break;
    case Texts::Ids:
        break;
    }
    return found && *found ? found : english;
}

} // namespace

// ---------------------------------------------------------------------------
// [SECTION] Choosing

void setLanguage(const std::string& name)
{
    language = firstWithTexts({name});
    language.source = LanguageSource::Chosen;
}

void followUserLanguage()
{
    language = firstWithTexts(userLanguageNames());
    language.source = LanguageSource::UserLocale;
}

void resetLanguage() { language = {}; }

LanguageSource languageSource() { return language.source; }

std::string currentLanguage() { return language.name; }

std::string currentCatalog() { return language.catalog; }

// ---------------------------------------------------------------------------
// [SECTION] Texts

const char* tr(const char* english) { return lookUp(nullptr, english); }

const char* trIn(const char* context, const char* english) { return lookUp(context, english); }

const char* trPlural(const char* singular, const char* plural, unsigned long count)
{
    // German and English both: the singular for one, else the plural.
    const bool one = count == 1;
    const char* found = nullptr;
    switch (language.texts) {
    case Texts::German:
        found = germanCatalog().find(singular, one ? 0 : 1);
        break;
    case Texts::Catalog:
        if (messagesLocale()) {
            const CatalogLanguage scope(language.name);
            found = dngettext(textDomain, singular, plural, count);
        }
        break;
    case Texts::Ids:
        break;
    }
    return found && *found ? found : one ? singular : plural;
}

std::string formatMessage(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list counting;
    va_copy(counting, arguments);
    const int size = std::vsnprintf(nullptr, 0, format, counting);
    va_end(counting);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (size > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string decimalSeparator()
{
    // TRANSLATORS: the character between the whole number and its fraction, as in 4.2 s.
    return trIn("decimal separator", ".");
}
