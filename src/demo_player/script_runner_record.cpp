// ScriptRunner: "--record FILE", the recording from its first line to its report.
#include "demo_player/printable_text.h"
#include "demo_player/relative_path.h"
#include "demo_player/script_recorder.h"
#include "demo_player/script_runner.h"
#include "engine/translation.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// "2025-03-14 at 09:26:53", local time.
std::string recordingTime()
{
    const std::time_t now = std::time(nullptr);
    char text[64] = "";
    // TRANSLATORS: a date and time as strftime writes them.
    // xgettext:no-c-format
    if (const std::tm* local = std::localtime(&now))
        std::strftime(text, sizeof text, tr("%Y-%m-%d at %H:%M:%S"), local);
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
        return complain(formatMessage(tr("Recording not writable: %s%s"), path.c_str(), reasonText(errno).c_str()));
    recorder = std::make_unique<ScriptRecorder>(engine, recordFile);

    std::string call = program;
    for (int i = 1; i < argc; ++i)
        call += std::string(" ") + argv[i];
    recorder->writeComments(
        {formatMessage(tr("Recorded on %s with %s"), recordingTime().c_str(), printableText(call).c_str()),
         formatMessage(tr("Play back: %s"), printableText(program + " --script " + argument).c_str())});
    if (!recorder->good())
        return complain(formatMessage(tr("Recording not writable: %s%s"), path.c_str(),
                                      reasonText(recorder->writeError()).c_str()));
    return std::nullopt;
}

// The recording is on disk as far as it goes; a write that failed on the way fails the run.
int ScriptRunner::finishRecording()
{
    if (!recorder->good()) {
        std::fprintf(stderr, "%s\n",
                     printableText(formatMessage(tr("%s: recording incomplete, not writable%s"), recordArgument.c_str(),
                                                 reasonText(recorder->writeError()).c_str()))
                         .c_str());
        return scriptFailed;
    }
    const unsigned long count = recorder->commandCount();
    std::fprintf(stderr, "%s\n",
                 printableText(formatMessage(trPlural("%s: %lu command recorded", "%s: %lu commands recorded", count),
                                             recordArgument.c_str(), count))
                     .c_str());
    return passed;
}
