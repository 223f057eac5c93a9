"""The three music pieces, written as chord charts, melodies and accompaniment patterns.

A note is (start beat, length in beats, MIDI note, instrument, velocity, pan -1..1).
Each piece ends on a bar that leads back into its first bar, so it loops.
"""

QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
# bass root of each chord letter, between F2 and E3
BASS_ROOT = {"C": 48, "D": 50, "E": 52, "F": 41, "G": 43, "A": 45, "B": 47}


def parse_chord(name):
    letter, quality = name[0], name[1:]
    return BASS_ROOT[letter], QUALITIES[quality]


def voicing(name, low=55, high=67):
    """Chord tones placed within [low, high)."""
    root, intervals = parse_chord(name)
    notes = []
    for iv in intervals:
        n = root + iv
        while n < low:
            n += 12
        while n >= high:
            n -= 12
        notes.append(n)
    return sorted(notes)


def melody_notes(bars, beats_per_bar, instrument, vel, pan, start_bar=0):
    """bars: list of lists of (MIDI note or None, beats)."""
    out = []
    for b, bar in enumerate(bars):
        beat = (start_bar + b) * beats_per_bar
        total = 0
        for pitch, length in bar:
            if pitch is not None:
                out.append((beat + total, length, pitch, instrument, vel, pan))
            total += length
        assert abs(total - beats_per_bar) < 1e-9, (instrument, b, bar)
    return out


# ---------------------------------------------------------------------------
# lovely-waltz: C major, 3/4, oom-pah-pah under a music-box and flute tune
# ---------------------------------------------------------------------------

def lovely_waltz():
    bpm = 144
    a1 = ["C", "Am", "Dm", "G7", "C", "Am", "Dm", "G7"]
    a2 = ["C", "Am", "Dm", "G7", "C", "Am", "G7", "C"]
    b = ["F", "C", "G", "C", "F", "C", "D7", "G7"]
    chords = a1 + a2 + b + a2

    m_a1 = [[(76, 2), (79, 1)], [(81, 2), (79, 1)], [(77, 1), (76, 1), (74, 1)], [(74, 2), (71, 1)],
            [(76, 2), (79, 1)], [(84, 2), (83, 1)], [(81, 1), (77, 1), (74, 1)], [(79, 3)]]
    m_a2 = [[(76, 2), (79, 1)], [(81, 2), (79, 1)], [(77, 1), (76, 1), (74, 1)], [(74, 2), (71, 1)],
            [(72, 1), (76, 1), (79, 1)], [(81, 2), (76, 1)], [(74, 1), (77, 1), (71, 1)], [(72, 3)]]
    m_b = [[(81, 1), (84, 1), (81, 1)], [(79, 2), (76, 1)], [(74, 1), (79, 1), (83, 1)], [(84, 2), (79, 1)],
           [(77, 1), (81, 1), (84, 1)], [(76, 1), (79, 1), (84, 1)], [(78, 1), (81, 1), (84, 1)],
           [(83, 2), (79, 1)]]

    notes = []
    notes += melody_notes(m_a1, 3, "music_box", 0.9, 0.15, 0)
    notes += melody_notes(m_a2, 3, "music_box", 0.9, 0.15, 8)
    notes += melody_notes(m_b, 3, "flute", 0.8, 0.1, 16)
    notes += melody_notes([[(p - 12 if p else None, l) for p, l in bar] for bar in m_b], 3, "music_box", 0.35, -0.2, 16)
    notes += melody_notes(m_a2, 3, "music_box", 0.9, 0.15, 24)
    notes += melody_notes(m_a2, 3, "flute", 0.35, -0.1, 24)

    for i, name in enumerate(chords):
        beat = i * 3
        root, _ = parse_chord(name)
        # alternate root and fifth on repeated bass lines for a little motion
        bass_note = root if i % 2 == 0 else root + 7 - (12 if root + 7 > 52 else 0)
        notes.append((beat, 1.2, bass_note, "bass", 0.6, 0.0))
        for off in (1, 2):
            for n in voicing(name, 57, 69):
                notes.append((beat + off, 0.45, n, "epiano", 0.42, -0.25))
        for n in voicing(name, 55, 67):
            notes.append((beat, 3.0, n, "pad", 0.42, 0.3))
    return {"bpm": bpm, "beats": len(chords) * 3, "notes": notes, "reverb": 0.22, "seed": 11}


# ---------------------------------------------------------------------------
# english-garden: G major, 4/4, a guitar-like arpeggio under a slow flute
# ---------------------------------------------------------------------------

def english_garden():
    bpm = 76
    chords = ["G", "Em", "C", "D", "G", "Em", "C", "D",
              "Em", "C", "G", "D", "C", "D", "G", "G"]
    tune = [[(71, 2), (74, 2)], [(76, 3), (74, 1)], [(72, 2), (71, 1), (69, 1)], [(69, 4)],
            [(71, 2), (74, 2)], [(79, 3), (78, 1)], [(76, 2), (74, 1), (72, 1)], [(74, 4)],
            [(79, 2), (78, 1), (76, 1)], [(76, 2), (72, 2)], [(74, 2), (71, 1), (74, 1)], [(81, 2), (78, 2)],
            [(79, 2), (76, 2)], [(78, 2), (74, 1), (76, 1)], [(79, 4)], [(None, 4)]]
    notes = melody_notes(tune, 4, "flute", 0.8, 0.1)
    # a soft music-box echo of the tune's second half, an octave up
    notes += melody_notes(tune[8:], 4, "music_box", 0.28, -0.3, 8)

    pattern = [0, 2, 3, 4, 3, 2, 3, 1]
    for i, name in enumerate(chords):
        beat = i * 4
        root, intervals = parse_chord(name)
        r = root + 12 if root < 48 else root          # arpeggio roots C3 to B3, above the bass
        ladder = [r, r + intervals[1], r + intervals[2], r + 12, r + 12 + intervals[1], r + 12 + intervals[2]]
        for k, idx in enumerate(pattern):
            notes.append((beat + k * 0.5, 0.9, ladder[idx], "pluck", 0.55 if k % 2 == 0 else 0.45,
                          -0.3 + 0.08 * idx))
        notes.append((beat, 2.0, root, "bass", 0.5, 0.0))
        notes.append((beat + 2, 2.0, root + 7 - (12 if root + 7 > 52 else 0), "bass", 0.4, 0.0))
        for n in voicing(name, 57, 69):
            notes.append((beat, 4.0, n, "pad", 0.45, 0.25))
    return {"bpm": bpm, "beats": len(chords) * 4, "notes": notes, "reverb": 0.28, "seed": 23}


# ---------------------------------------------------------------------------
# waitingfortomorrow: A minor, 4/4, broken piano chords and a music-box tune
# ---------------------------------------------------------------------------

def waiting_for_tomorrow():
    bpm = 70
    chords = ["Am", "F", "C", "G", "Am", "F", "G", "G",
              "F", "G", "Em", "Am", "F", "G", "Am", "Am"]
    tune = [[(76, 2), (72, 1), (74, 1)], [(72, 3), (69, 1)], [(67, 2), (72, 2)], [(74, 4)],
            [(76, 2), (79, 1), (76, 1)], [(77, 2), (76, 1), (72, 1)], [(74, 2), (71, 2)], [(74, 3), (None, 1)],
            [(81, 2), (77, 2)], [(79, 2), (74, 2)], [(76, 2), (71, 1), (76, 1)], [(72, 4)],
            [(77, 1), (76, 1), (77, 1), (81, 1)], [(79, 2), (74, 2)], [(76, 4)], [(69, 4)]]
    notes = melody_notes(tune, 4, "music_box", 0.95, 0.15)
    notes += melody_notes(tune, 4, "epiano", 0.3, -0.15)

    for i, name in enumerate(chords):
        beat = i * 4
        root, intervals = parse_chord(name)
        r = root + 12 if root < 48 else root          # broken chords from C3 to B3
        third, fifth = r + intervals[1], r + intervals[2]
        for k, n in enumerate([r, fifth, third + 12, fifth]):
            notes.append((beat + k, 1.6, n, "piano", 0.55 if k == 0 else 0.42, -0.2 + 0.1 * k))
        notes.append((beat, 3.8, root, "bass", 0.45, 0.0))
        for n in voicing(name, 55, 67):
            notes.append((beat, 4.0, n, "pad", 0.38, 0.3))
    return {"bpm": bpm, "beats": len(chords) * 4, "notes": notes, "reverb": 0.3, "seed": 37}


SONGS = {
    "lovely-waltz": lovely_waltz,
    "english-garden": english_garden,
    "waitingfortomorrow": waiting_for_tomorrow,
}
