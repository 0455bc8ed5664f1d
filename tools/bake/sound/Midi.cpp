/*
 * Works out how long a MIDI file plays, rounded up to whole bars. The bytes are consumed from
 * front to back; each track is walked event by event, adding up ticks, while one record shared by
 * the tracks keeps the tempo, the metre and the latest note end. The last tempo and metre read
 * apply to the whole piece.
 */
#include "sound/Midi.h"

#include "core/Files.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr unsigned MetaEvent = 0xff;
constexpr unsigned TempoMeta = 0x51;
constexpr unsigned MetreMeta = 0x58;
constexpr unsigned NoteOff = 0x8;
constexpr unsigned ProgramChange = 0xc;
constexpr unsigned ChannelPressure = 0xd;

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool isEmpty() const { return bytes_.empty(); }

    // Splits bytes off the front as a reader of their own, so that reading them cannot run on into
    // what follows.
    ByteReader take(std::size_t count) {
        if (count > bytes_.size()) {
            fail("the MIDI file is cut short");
        }
        const ByteReader taken(bytes_.substr(0, count));
        bytes_.remove_prefix(count);
        return taken;
    }

    // The highest byte comes first: 07 a1 20 is 500000, which as a tempo is half a second a
    // quarter.
    unsigned number(std::size_t byteCount) {
        unsigned value = 0;
        for (const unsigned char byte : take(byteCount).bytes_) {
            value = value << 8 | byte;
        }
        return value;
    }

    /// Seven bits a byte, for as long as the eighth is set.
    unsigned variableNumber() {
        // For example, 81 48 gives 1 * 128 + 72 = 200.
        unsigned value = 0;
        for (bool goesOn = true; goesOn;) {
            const unsigned byte = number(1);
            value = value << 7 | (byte & 0x7f);
            goesOn = byte & 0x80;
        }
        return value;
    }

    ByteReader chunk() {
        // Skips the chunk's type; the next four bytes are its length.
        take(4);
        return take(number(4));
    }

private:
    std::string_view bytes_;
};

struct Timing {
    // These values hold for a file that sets no tempo or metre.
    double secondsPerQuarter = 0.5;
    double quartersPerBar = 4;
    unsigned lastNoteEnd = 0;
};

void readMetaEvent(ByteReader& track, Timing& timing) {
    const unsigned type = track.number(1);
    // Takes the data whole, so that unused types and leftover bytes are skipped.
    ByteReader data = track.take(track.variableNumber());
    if (type == TempoMeta) {
        timing.secondsPerQuarter = data.number(3) / 1e6;
    } else if (type == MetreMeta) {
        const unsigned beats = data.number(1);
        // The lower number is stored as a power of two: 6 and 3 mean 6/8, or 6 * 4 / 8 = 3
        // quarters a bar.
        timing.quartersPerBar = beats * 4 / std::exp2(data.number(1));
    }
}

/// Enough for what abc2midi writes: a status byte on every event, and no system messages.
void readTrack(ByteReader track, Timing& timing) {
    // Each event gives the ticks since the one before, and each track counts from zero.
    for (unsigned tick = 0; !track.isEmpty();) {
        tick += track.variableNumber();
        const unsigned status = track.number(1);
        if (status == MetaEvent) {
            readMetaEvent(track, timing);
            continue;
        }
        const unsigned kind = status >> 4;
        track.take(kind == ProgramChange || kind == ChannelPressure ? 1 : 2);
        if (kind == NoteOff) {
            timing.lastNoteEnd = std::max(timing.lastNoteEnd, tick);
        }
    }
}

} // namespace

double midiDuration(std::string_view bytes) {
    ByteReader file(bytes);
    ByteReader header = file.chunk();
    // Skips the format and the track count, two bytes each.
    header.take(4);
    const double ticksPerQuarter = header.number(2);

    Timing timing;
    while (!file.isEmpty()) {
        readTrack(file.chunk(), timing);
    }
    // The notes of a chord are staggered, so the last may end a few ticks after its bar.
    constexpr double GraceQuarters = 0.125;
    // At 480 ticks a quarter in 4/4, an end at tick 3850 is 8.02 quarters. Less the grace that is
    // 7.90, which rounds up to 2 bars instead of 3. A file without notes still lasts one bar.
    const double quarters = timing.lastNoteEnd / ticksPerQuarter - GraceQuarters;
    const double bars = std::max(1.0, std::ceil(quarters / timing.quartersPerBar));
    return bars * timing.quartersPerBar * timing.secondsPerQuarter;
}

} // namespace bake
