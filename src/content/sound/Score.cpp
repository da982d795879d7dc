/*
 * Renders a Score to a stereo loop of fixed length. Performance first builds each part as a mono
 * signal as long as the whole piece, then Mix levels it, pans it into the two sides and sends a
 * share to a common hall feed. Master runs last, since it needs the complete feed: it adds the
 * hall, sets the loudness and rounds off the peaks. Notes are rendered once for each instrument,
 * key and length, and kept for the life of the Performance.
 */
#include "content/sound/Score.h"

#include <map>
#include <ranges>
#include <stdexcept>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace Brimo::Synth {
namespace {

// The values are positions in the piece, used in arithmetic: Tune multiplies them by the section's
// length, and ThemeOf compares them with a section number.
enum Section { Opening, Verse, Bridge, LastVerse };

constexpr int barCount = Score::sectionCount * Score::barsInSection;
constexpr float masterLoudness = 0.2f;

// Chords are moved by octaves to lie just above these keys, so that each part stays in its own range.
constexpr int lowestBassKey = 36;
// A root lands on one of the twelve keys from 50 to 61.
constexpr int lowestArpeggioKey = 50;
constexpr int lowestPadKey = 55;

/// Its start and length are shares of the line that it is in.
struct Note {
    // Counts from 1 and may pass 7 to reach higher octaves.
    int degree;
    double start;
    double length;
};

// Turns "1 - - 1 - - 5 -" into three notes that start at 0, 3/8 and 6/8, with lengths of 3/8, 3/8
// and 2/8. Bar lines take no time.
std::vector<Note> ParseNotes(std::string_view line) {
    std::vector<Note> notes;
    int steps = 0;
    for (const auto word : std::views::split(line, ' ')) {
        const std::string_view text(word.begin(), word.end());
        if (text == "|") continue;
        // A hold lengthens the last note, so it belongs straight after that note or another hold.
        if (text == "-" && !notes.empty())
            ++notes.back().length;
        else if (text != ".")
            notes.push_back({Strings::ParseInt(text).value(), static_cast<double>(steps), 1.0});
        ++steps;
    }
    if (steps % 8 != 0)
        throw std::logic_error("A line of music does not fill its bars: " + std::string(line));
    // Dividing by the total lets one parser serve all lines: 64 steps in a section are eighths,
    // and 16 in a bar are sixteenths.
    for (Note& note : notes) note = {note.degree, note.start / steps, note.length / steps};
    return notes;
}

int InOctaveFrom(int lowest, int key) {
    // The 120 keeps the remainder from going negative for keys below the lowest: from 50, key 45
    // gives 50 + 115 % 12 = 57.
    return lowest + (key - lowest + 120) % 12;
}

/// Rounds off the rare peaks and leaves the rest alone.
float SoftLimited(float sample) {
    constexpr float knee = 0.65f;
    constexpr float room = 0.33f;
    const float excess = std::abs(sample) - knee;
    // The curve leaves the knee with a slope of 1, so there is no kink, and stays below 0.98: a
    // sample of 1.0 becomes about 0.91.
    return excess <= 0.0f ? sample : std::copysign(knee + room * std::tanh(excess / room), sample);
}

// Good for one Play, which moves the mix out.
class Performance {
public:
    explicit Performance(const Score& score) : score(score) {}

    Stereo Play() {
        const Signal tune = Tune({{Verse, score.lead, 1.0f}, {LastVerse, score.lead, 0.9f}});
        const Signal secondTune =
            Tune({{Bridge, score.secondLead, 1.0f}, {LastVerse, score.secondLead, 0.45f}});
        const Signal arpeggio = Figure(score.arpeggio, lowestArpeggioKey);

        MixWithEchoes(tune, {.level = 1.0f, .pan = -0.1f, .hall = 0.45f});
        MixWithEchoes(secondTune, {.level = 0.75f, .pan = 0.15f, .hall = 0.5f});
        Mix(arpeggio, {.level = 0.55f, .pan = 0.4f, .hall = 0.4f});
        Mix(Chords(), {.level = 0.5f, .pan = -0.35f, .hall = 0.6f});
        Mix(Figure(score.bass, lowestBassKey), {.level = 0.85f});
        Mix(Drums(score.low, true), {.level = 0.55f * score.drumLevel});
        Mix(Drums(score.backbeat, true), {.level = 0.22f * score.drumLevel, .pan = -0.15f, .hall = 0.3f});
        Mix(Drums(score.high, false), {.level = 0.085f * score.drumLevel, .pan = 0.3f, .hall = 0.1f});
        return Master();
    }

private:
    struct Channel {
        float level;
        float pan = 0.0f;   ///< -1 is left.
        float hall = 0.0f;  ///< How much of it the hall gets.
    };

    struct Entry {
        Section section;
        Instrument instrument;
        float gain;
    };

    const Score::Theme& ThemeOf(int section) const { return section == Bridge ? score.bridge : score.verse; }
    int ChordOf(int bar) const {
        return ThemeOf(bar / Score::barsInSection).chords[bar % Score::barsInSection];
    }
    // Degree 10 in C major is 60 + 12 + 4 = 76. Degrees below 1 would index before the scale.
    int KeyOf(int degree) const { return score.key + (degree - 1) / 7 * 12 + score.scale[(degree - 1) % 7]; }

    void Sound(Signal& part, Instrument instrument, int key, double at, double seconds, float gain) {
        // The key holds the length in samples, and the gain is left out, so loud and soft notes
        // share one rendering. A new entry is empty, which marks it as not yet rendered.
        Signal& note = played[instrument][{key, CountOf(seconds)}];
        if (note.empty()) note = instrument(FrequencyOf(key), static_cast<float>(seconds));
        AddRound(part, note, gain, at);
    }

    /// Notes on a beat are played a little louder than those between.
    static float Stress(double beat) { return std::abs(beat - std::round(beat)) < 0.01 ? 1.0f : 0.8f; }

    Signal Tune(std::initializer_list<Entry> entries) {
        const double seconds = barSeconds * Score::barsInSection;
        Signal part(length);
        for (const auto& [section, instrument, gain] : entries) {
            for (const Note& note : ParseNotes(ThemeOf(section).tune)) {
                Sound(part, instrument, KeyOf(note.degree),
                      (static_cast<int>(section) + note.start) * seconds, note.length * seconds,
                      gain * Stress(note.start * 4 * Score::barsInSection));
            }
        }
        return part;
    }

    Signal Figure(const Score::Figure& figure, int lowestKey) {
        const std::vector<Note> notes = ParseNotes(figure.notes);
        Signal part(length);
        for (int bar = 0; bar < barCount; ++bar) {
            const int root = KeyOf(ChordOf(bar));
            // The shift comes from the root alone and moves the whole figure, which keeps its
            // shape. For a bass on degree 5 in C, root 67 goes to 43, and the figure's 8 goes from
            // 79 to 55.
            const int shift = InOctaveFrom(lowestKey, root) - root;
            for (const Note& note : notes) {
                Sound(part, figure.instrument, KeyOf(ChordOf(bar) + note.degree - 1) + shift,
                      (bar + note.start) * barSeconds, note.length * barSeconds, Stress(note.start * 4));
            }
        }
        return part;
    }

    Signal Chords() {
        Signal part(length);
        for (int bar = 0; bar < barCount; ++bar) {
            // Each note is folded on its own into the keys from 55 to 66, so chords change with
            // small moves instead of leaps.
            for (const int step : {score.hasSevenths ? 6 : 0, 2, 4})
                Sound(part, Pad, InOctaveFrom(lowestPadKey, KeyOf(ChordOf(bar) + step)), bar * barSeconds,
                      barSeconds, 1.0f);
        }
        return part;
    }

    /// A heavy drum takes a breath in each section's last beat, and sits out the first half of the bridge.
    Signal Drums(const Score::Beat& beat, bool isHeavy) const {
        constexpr int stepsInBar = 16;
        constexpr int stepsInSection = stepsInBar * Score::barsInSection;
        const Signal hit = beat.drum();
        Signal part(length);
        for (int step = 0; step < barCount * stepsInBar; ++step) {
            const int place = step % stepsInSection;
            // Of a section's 128 steps the last three, 125 to 127, are silent; the hit on the last
            // beat itself still sounds.
            const bool rests =
                place > stepsInSection - 4 || (step / stepsInSection == Bridge && place < stepsInSection / 2);
            // A bar with fewer than 16 marks throws here.
            const char mark = beat.hits.at(step % stepsInBar);
            if (mark != '.' && !(isHeavy && rests))
                AddRound(part, hit, mark == 'x' ? 1.0f : 0.45f, step * barSeconds / stepsInBar);
        }
        return part;
    }

    void Mix(const Signal& part, const Channel& channel, double delay = 0.0) {
        // Dividing by the part's own loudness makes channel levels comparable, whatever the
        // instrument or the number of notes. A part must therefore hold some sound.
        const float gain = channel.level / Loudness(part);
        // The squares of the two gains add up to 2 at any pan from -1 to 1, so panning does not
        // change the power.
        AddRound(mix.left, part, gain * std::sqrt(1.0f - channel.pan), delay);
        AddRound(mix.right, part, gain * std::sqrt(1.0f + channel.pan), delay);
        AddRound(hallFeed, part, gain * channel.hall, delay);
    }

    /// Adds a faint repeat to each side, a dotted eighth apart.
    void MixWithEchoes(const Signal& part, const Channel& channel) {
        Mix(part, channel);
        // The echoes leave the hall share at 0, so they stay dry.
        Mix(part, {.level = channel.level * 0.16f, .pan = 0.9f}, barSeconds * 3 / 16);
        Mix(part, {.level = channel.level * 0.08f, .pan = -0.9f}, barSeconds * 6 / 16);
    }

    Stereo Master() {
        const Stereo hall = Reverberation(hallFeed, score.hallDecay, true);
        Add(mix.left, hall.left);
        Add(mix.right, hall.right);
        for (Signal* side : {&mix.left, &mix.right}) {
            *side = WithLoudness(std::move(*side), masterLoudness);
            // Comes after the loudness is set, because the knee is an absolute level.
            std::ranges::transform(*side, side->begin(), SoftLimited);
        }
        // A member is not moved on return by itself; without the move both sides would be copied.
        return std::move(mix);
    }

    // Members are initialised in this order, and each of the next ones needs those before it: the
    // bar's length, then the sample count, then the buffers.
    const Score& score;
    const double barSeconds = static_cast<double>(score.SectionSeconds()) / Score::barsInSection;
    const std::size_t length = CountOf(barSeconds * barCount);
    Stereo mix{Signal(length), Signal(length)};
    Signal hallFeed = Signal(length);
    /// Notes by their key and length, since most come many times.
    std::map<Instrument, std::map<std::pair<int, std::size_t>, Signal>> played;
};

}  // namespace

Stereo Score::Render() const {
    return Performance(*this).Play();
}

}  // namespace Brimo::Synth
