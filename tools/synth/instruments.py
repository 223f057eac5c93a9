"""Small instruments of the game's synthesiser.

Every instrument is a function (frequency in Hz, held seconds, velocity 0..1) -> mono numpy
array at RATE, including its release tail. All of them are plain additive or two-operator FM
voices with ADSR-style envelopes, soft on purpose: no hard edges, upper partials that fade
quickly, so nothing sounds harsh on a phone speaker.
"""

import numpy as np

RATE = 44100


def midi_hz(note):
    """Equal temperament, A4 (note 69) = 440 Hz."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def _time(seconds):
    return np.arange(int(round(seconds * RATE))) / RATE


def adsr(total, held, attack, decay, sustain, release):
    """Linear attack, exponential-ish decay to sustain, linear release after `held` seconds."""
    t = _time(total)
    env = np.empty_like(t)
    a = max(attack, 1e-4)
    env = np.where(t < a, t / a, sustain + (1.0 - sustain) * np.exp(-(t - a) / max(decay, 1e-4)))
    # release: from the level reached at note-off down to 0
    off = min(held, total)
    level_at_off = np.interp(off, t, env) if len(t) else 0.0
    rel = max(release, 1e-4)
    after = t >= off
    env = np.where(after, level_at_off * np.clip(1.0 - (t - off) / rel, 0.0, 1.0), env)
    return env


def soft_edges(x, fade=0.004):
    """Short raised-cosine fades at both ends so no voice starts or stops with a click."""
    n = min(len(x) // 2, int(fade * RATE))
    if n > 0:
        w = 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, n))
        x[:n] *= w
        x[-n:] *= w[::-1]
    return x


def piano(f, held, vel=0.8):
    """Warm felt piano: slightly stretched partials, higher ones decay faster."""
    total = held + 0.9
    t = _time(total)
    out = np.zeros_like(t)
    for k in range(1, 8):
        fk = f * k * (1.0 + 0.0004 * k * k)
        if fk > 9000:
            break
        amp = 1.0 / (k ** 1.6)
        decay = np.exp(-t * (0.9 + 0.7 * k) * (f / 440.0) ** 0.3)
        out += amp * decay * np.sin(2 * np.pi * fk * t + 0.3 * k)
    env = adsr(total, held, 0.004, 3.0, 0.0, 0.35)
    return soft_edges(out * env * vel * 0.45)


def epiano(f, held, vel=0.8):
    """Two-operator FM electric piano with a quickly settling bell tone."""
    total = held + 0.8
    t = _time(total)
    index = 1.6 * np.exp(-t * 5.0) + 0.25
    mod = np.sin(2 * np.pi * f * t)
    out = np.sin(2 * np.pi * f * t + index * mod)
    out += 0.12 * np.sin(2 * np.pi * 2 * f * t) * np.exp(-t * 6.0)
    env = adsr(total, held, 0.003, 0.9, 0.25, 0.4)
    return soft_edges(out * env * vel * 0.35)


def music_box(f, held, vel=0.8):
    """Glockenspiel-like: a few bell partials ringing out."""
    total = max(held, 0.2) + 1.2
    t = _time(total)
    ratios = [(1.0, 1.0, 1.6), (2.0, 0.35, 3.0), (3.01, 0.12, 5.0), (4.17, 0.06, 8.0)]
    out = np.zeros_like(t)
    for r, a, d in ratios:
        if f * r > 12000:
            continue
        out += a * np.exp(-t * d) * np.sin(2 * np.pi * f * r * t)
    env = adsr(total, held + 0.9, 0.002, 10.0, 1.0, 0.3)
    return soft_edges(out * env * vel * 0.32)


def bass(f, held, vel=0.8):
    """Round bass: sine with a touch of second and third harmonic."""
    total = held + 0.25
    t = _time(total)
    out = np.sin(2 * np.pi * f * t) + 0.28 * np.sin(4 * np.pi * f * t) + 0.08 * np.sin(6 * np.pi * f * t)
    env = adsr(total, held, 0.012, 0.5, 0.6, 0.2)
    return soft_edges(out * env * vel * 0.5)


def pad(f, held, vel=0.6):
    """Slow string pad: three detuned voices of soft sawtooth partials."""
    total = held + 1.0
    t = _time(total)
    out = np.zeros_like(t)
    for detune, phase in ((-0.0025, 0.0), (0.0, 1.3), (0.0028, 2.1)):
        fd = f * (1.0 + detune)
        for k in range(1, 7):
            if fd * k > 5000:
                break
            out += (1.0 / k ** 1.3) * np.sin(2 * np.pi * fd * k * t + phase * k)
    env = adsr(total, held, 0.45, 1.0, 0.85, 0.9)
    return soft_edges(out * env * vel * 0.09)


def flute(f, held, vel=0.7):
    """Breathy flute: near-sine tone with a vibrato that fades in."""
    total = held + 0.25
    t = _time(total)
    vib_depth = 0.004 * np.clip((t - 0.25) / 0.4, 0.0, 1.0)
    freq = f * (1.0 + vib_depth * np.sin(2 * np.pi * 5.0 * t))
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    out = np.sin(phase) + 0.18 * np.sin(2 * phase) + 0.05 * np.sin(3 * phase)
    env = adsr(total, held, 0.07, 0.4, 0.8, 0.2)
    return soft_edges(out * env * vel * 0.3)


def pluck(f, held, vel=0.8):
    """Nylon-string pluck: partials with a soft comb of the plucking point."""
    total = held + 0.6
    t = _time(total)
    out = np.zeros_like(t)
    for k in range(1, 10):
        if f * k > 8000:
            break
        amp = abs(np.sin(np.pi * k * 0.22)) / k
        out += amp * np.exp(-t * (1.5 + 1.1 * k)) * np.sin(2 * np.pi * f * k * t)
    env = adsr(total, held, 0.003, 5.0, 1.0, 0.3)
    return soft_edges(out * env * vel * 0.5)


INSTRUMENTS = {
    "piano": piano,
    "epiano": epiano,
    "music_box": music_box,
    "bass": bass,
    "pad": pad,
    "flute": flute,
    "pluck": pluck,
}
