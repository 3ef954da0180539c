// ScriptRunner: "--record FILE", the recording from its first line to its report.
#include "demo_player/printable_text.h"
#include "demo_player/relative_path.h"
#include "demo_player/script_recorder.h"
#include "demo_player/script_runner.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace {

// "2025-03-14 um 09:26:53", local time.
std::string recordingTime()
{
    const std::time_t now = std::time(nullptr);
    char text[32] = "";
    if (const std::tm* local = std::localtime(&now))
        std::strftime(text, sizeof text, "%Y-%m-%d um %H:%M:%S", local);
    return text;
}

std::string reasonText(int error) { return error ? std::string(" (") + std::strerror(error) + ")" : std::string(); }

} // namespace

std::optional<int> ScriptRunner::startRecording(const std::string& argument, const std::string& startDirectory,
                                                int argc, char** argv)
{
    recordArgument = argument;
    const std::string path = resolvePath(argument, startDirectory);
    errno = 0;
    recordFile.open(path, std::ios::binary | std::ios::trunc);
    if (!recordFile)
        return complain("Aufnahme nicht schreibbar: " + path + reasonText(errno));
    recorder = std::make_unique<ScriptRecorder>(engine, recordFile);

    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "";
    std::string call = program;
    for (int i = 1; i < argc; ++i)
        call += std::string(" ") + argv[i];
    recorder->writeComments({"Aufgezeichnet am " + recordingTime() + " mit " + printableText(call),
                             "Abspielen: " + printableText(program + " --script " + argument)});
    if (!recorder->good())
        return complain("Aufnahme nicht schreibbar: " + path + reasonText(recorder->writeError()));
    return std::nullopt;
}

// The recording is on disk as far as it goes; a write that failed on the way fails the run.
int ScriptRunner::finishRecording()
{
    if (!recorder->good()) {
        std::fprintf(stderr, "%s\n",
                     printableText(recordArgument + ": Aufnahme unvollständig, nicht schreibbar" +
                                   reasonText(recorder->writeError()))
                         .c_str());
        return scriptFailed;
    }
    const std::size_t count = recorder->commandCount();
    std::fprintf(stderr, "%s\n",
                 printableText(recordArgument + ": " + std::to_string(count) + (count == 1 ? " Befehl" : " Befehle") +
                               " aufgezeichnet")
                     .c_str());
    return passed;
}
