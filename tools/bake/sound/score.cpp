/*
 * Reads tunes in ABC notation and plays them into a Signal with two outside programs, abc2midi and
 * fluidsynth. ReadAll splits a file into tunes and rewrites the short voice lines, so that each
 * Score carries ABC text that stands on its own. Render takes that text through a scratch folder,
 * from ABC to MIDI to WAV. A looping tune is then folded to the length worked out from the MIDI
 * file, and any other loses its faded end.
 */
#include "bake/sound/score.h"

#include <cmath>
#include <map>
#include <sstream>

namespace nuvi::bake {
namespace {

constexpr auto kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// General MIDI programs.
const std::map<std::string, int> kInstruments{
    {"piano", 0},      {"celesta", 8},    {"bells", 9},      {"musicbox", 10}, {"vibes", 11},    {"marimba", 12},
    {"xylophone", 13}, {"accordion", 21}, {"ukulele", 24},   {"bass", 32},     {"slapbass", 36}, {"pizzicato", 45},
    {"harp", 46},      {"strings", 49},   {"choir", 53},     {"trumpet", 56},  {"tuba", 58},     {"bassoon", 70},
    {"clarinet", 71},  {"flute", 73},     {"whistle", 78},   {"ocarina", 79},  {"chiptune", 80}, {"pad", 89},
    {"banjo", 105},    {"kalimba", 108},  {"steeldrum", 114}};

/// "V:1 marimba 90 -1" in plain ABC: an instrument, and optionally its volume and a shift in octaves.
std::string SpellOutVoice(const std::vector<std::string>& words) {
    // ReadAll comes here only with two words or more, so words[1] exists. "V:1 marimba 90 -1"
    // becomes the line "V:1", then program 12, control 7 at 90 and a transposition of -12
    // semitones.
    std::string abc = words[0] + "\n";
    if (words[1] == "drums") {
        abc += "%%MIDI channel 10\n";
    } else if (kInstruments.contains(words[1])) {
        abc += fmt::format("%%MIDI program {}\n", kInstruments.at(words[1]));
    } else {
        throw std::runtime_error("there is no instrument '" + words[1] + "'");
    }
    if (words.size() > 2) abc += fmt::format("%%MIDI control 7 {}\n", words[2]);
    if (words.size() > 3) abc += fmt::format("%%MIDI transpose {}\n", 12 * ParseNumber(words[3]));
    return abc;
}

/// The length of a MIDI file of one tempo, in whole beats.
double MidiSeconds(const std::string& midi) {
    // The ticks of a beat stand after 12 bytes of header: the chunk's name, its size, the format
    // and the number of tracks. Reading past the end throws, since byte() goes through at().
    size_t at = 12;
    const auto byte = [&] { return static_cast<uint32_t>(static_cast<uint8_t>(midi.at(at++))); };
    const auto fixed = [&](int bytes) {
        uint32_t value = 0;
        while (bytes-- > 0) value = value << 8 | byte();
        return value;
    };
    const auto variable = [&] {
        uint32_t value = 0;
        // Seven bits a byte, the highest bit saying that more follow: 0x81 0x48 gives 1 * 128 + 72
        // = 200.
        for (uint32_t next = 0x80; next & 0x80;) value = value << 7 | ((next = byte()) & 0x7f);
        return value;
    };
    const double ticksPerBeat = fixed(2);
    // MIDI's own tempo, 120 beats a minute, for a file that sets none.
    double secondsPerBeat = 0.5;
    uint32_t longest = 0;
    while (at < midi.size()) {
        at += 4;
        const uint32_t size = fixed(4);
        uint32_t ticks = 0;
        for (const size_t end = at + size; at < end;) {
            ticks += variable();
            const uint32_t status = byte();
            if (status != 0xff) {
                at += (status & 0xe0) == 0xc0 ? 1 : 2;  // abc2midi spells out every status.
                continue;
            }
            const bool isTempo = byte() == 0x51;
            const uint32_t length = variable();
            // Microseconds for a beat, in three bytes: 500000 gives 0.5. Reading them has already
            // moved `at`, so only other events are skipped by their length.
            if (isTempo) secondsPerBeat = fixed(3) / 1e6;
            at += isTempo ? 0 : length;
        }
        // Tracks sound together, so the longest one counts and not their sum.
        longest = std::max(longest, ticks);
    }
    // Rounds to the nearest half beat, as the last note may end a little early: 3830 ticks at 480
    // a beat are 7.98 beats, taken as 8, or 4 seconds at 0.5 each.
    return std::round(longest / ticksPerBeat * 2) / 2 * secondsPerBeat;
}

}  // namespace

std::vector<Score> Score::ReadAll(const fs::path& file) {
    std::vector<Score> scores;
    std::string shared;
    std::istringstream lines(ReadFile(file));
    Place place{file.string(), 0};
    for (std::string line; ++place.line, std::getline(lines, line);) {
        const std::vector<std::string> words =
            line.starts_with("T:") || line.starts_with("V:") ? Split(line) : std::vector<std::string>{};
        if (line.starts_with("T:")) {
            // Only the first word stays in the ABC, and a last word "loop" becomes the flag. The
            // place is copied here, so later errors in the tune point at its `T:` line.
            scores.push_back({words[0].substr(2), place, "X:1\n" + words[0] + "\n" + shared, words.back() == "loop"});
        } else if (!line.empty()) {
            // Empty lines are dropped because one would end the tune in ABC.
            std::string& abc = scores.empty() ? shared : scores.back().abc;
            abc += words.size() > 1 ? place.Blame([&] { return SpellOutVoice(words); }) : line + "\n";
        }
    }
    return scores;
}

Signal Score::Render() const {
    const ScratchFolder scratch;
    const fs::path source = scratch.Path() / "tune.abc";
    const fs::path midi = scratch.Path() / "tune.mid";
    const fs::path wav = scratch.Path() / "tune.wav";
    const fs::path log = scratch.Path() / "log";
    WriteFile(source, abc);
    const std::string remarks = RunProgram({"abc2midi", source, "-o", midi}, log);
    // find() gives npos, the largest value, when there is no match, so the minimum is the earlier
    // of the two and is npos only when neither occurs.
    if (const size_t at = std::min(remarks.find("Error"), remarks.find("Warning")); at != std::string::npos) {
        throw std::runtime_error(remarks.substr(at, remarks.find('\n', at) - at));
    }
    // The rate has to be kSampleRate: a Signal keeps no rate of its own, and Read converts none.
    RunProgram({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-O",
                "float", "-r", std::to_string(kSampleRate), "-F", wav, kSoundFont, midi},
               log);
    Signal signal = Signal::Read(wav);
    loop ? signal.FoldIntoLoop(MidiSeconds(ReadFile(midi))) : signal.TrimTail();
    return signal;
}

}  // namespace nuvi::bake
