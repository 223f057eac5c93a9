#!/usr/bin/python3
"""Renders every music and effect clip of the game and encodes them as Ogg Vorbis.

    /usr/bin/python3 tools/synth/make_sounds.py [--out DIR] [--wav-dir DIR]

Writes assets/Sounds/Bgm/<name>.ogg (stereo loops) and assets/Sounds/Efx/<name>.ogg (mono)
by default. Everything is deterministic: fixed random seeds, fixed Ogg serial numbers.
Needs python3-numpy and oggenc (vorbis-tools).
"""

import argparse
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instruments import INSTRUMENTS, RATE, midi_hz, soft_edges, adsr, music_box, epiano, flute  # noqa: E402
from songs import SONGS  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

MUSIC_RMS_DB = -19.0       # loudness of the music loops
EFFECT_RMS_DB = -17.0      # loudness of every effect: the loudest 50 ms window
PEAK_LIMIT = 0.89          # -1 dBFS


def db(x):
    return 10.0 ** (x / 20.0)


# ---------------------------------------------------------------------------
# Music
# ---------------------------------------------------------------------------

def reverb_ir(seconds, decay, seed):
    """A soft room: exponentially decaying noise, darkened with a one-pole low-pass per channel."""
    rng = np.random.default_rng(seed)
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    channels = []
    for _ in range(2):
        noise = rng.standard_normal(n) * np.exp(-t / decay)
        spectrum = np.fft.rfft(noise)
        freqs = np.fft.rfftfreq(n, 1.0 / RATE)
        spectrum /= np.sqrt(1.0 + (freqs / 3500.0) ** 2)        # darker tail
        spectrum[freqs < 120.0] *= 0.3                          # keep the bass dry
        ir = np.fft.irfft(spectrum, n)
        ir[: int(0.012 * RATE)] = 0.0                       # pre-delay
        channels.append(ir / np.sqrt(np.sum(ir ** 2)))
    return channels


def render_song(song):
    """Renders one piece as a seamless loop: notes ringing past the end wrap to the start and
    the reverb is a circular convolution, so the last sample flows into the first."""
    beat_s = 60.0 / song["bpm"]
    length = int(round(song["beats"] * beat_s * RATE))
    rng = np.random.default_rng(song["seed"])
    mix = np.zeros((2, length))
    for start, beats, note, instrument, vel, pan in song["notes"]:
        # a little human timing and touch
        jitter = 0.0 if start == 0 else rng.uniform(-0.006, 0.006)
        v = vel * rng.uniform(0.92, 1.0)
        voice = INSTRUMENTS[instrument](midi_hz(note), beats * beat_s, v)
        pos = int(round((start * beat_s + jitter) * RATE)) % length
        gains = (np.cos((pan + 1) * np.pi / 4), np.sin((pan + 1) * np.pi / 4))
        first = min(len(voice), length - pos)
        for c in range(2):
            mix[c, pos:pos + first] += voice[:first] * gains[c]
            mix[c, :len(voice) - first] += voice[first:] * gains[c]
    irs = reverb_ir(2.2, 0.55, song["seed"] + 1)
    wet = song["reverb"]
    out = np.zeros_like(mix)
    for c in range(2):
        ir = np.zeros(length)
        ir[: len(irs[c])] = irs[c]
        verb = np.fft.irfft(np.fft.rfft(mix[c]) * np.fft.rfft(ir), length)
        out[c] = (1.0 - wet) * mix[c] + wet * verb * 1.6
    rms = np.sqrt(np.mean(out ** 2))
    out *= db(MUSIC_RMS_DB) / rms
    peak = np.max(np.abs(out))
    if peak > PEAK_LIMIT:
        out *= PEAK_LIMIT / peak
    return out


# ---------------------------------------------------------------------------
# Effects
# ---------------------------------------------------------------------------

def seconds(n):
    return np.zeros(int(round(n * RATE)))


def place(buf, voice, at):
    i = int(round(at * RATE))
    n = min(len(voice), len(buf) - i)
    buf[i:i + n] += voice[:n]
    return buf


def tail_fade(buf, fade=0.05):
    """Ends a clip with a smooth fade so a ringing bell never stops abruptly."""
    n = min(len(buf), int(fade * RATE))
    buf[-n:] *= np.linspace(1.0, 0.0, n) ** 2
    return buf


def band_noise(n, low, high, seed):
    rng = np.random.default_rng(seed)
    spectrum = np.fft.rfft(rng.standard_normal(n))
    f = np.fft.rfftfreq(n, 1.0 / RATE)
    spectrum *= np.exp(-0.5 * ((np.log(np.maximum(f, 1.0)) - np.log(np.sqrt(low * high)))
                           / (0.5 * np.log(high / low))) ** 2)
    x = np.fft.irfft(spectrum, n)
    return x / np.max(np.abs(x))


def chirp(f0, f1, dur):
    t = np.arange(int(dur * RATE)) / RATE
    freq = f0 * (f1 / f0) ** (t / dur)
    return np.sin(2 * np.pi * np.cumsum(freq) / RATE), t


def fx_basic_button():
    tone, t = chirp(1250.0, 720.0, 0.11)
    x = tone * np.exp(-t / 0.028) * np.clip(t / 0.002, 0, 1)
    return soft_edges(x)


def fx_main_next_button():
    buf = seconds(0.55)
    place(buf, music_box(midi_hz(84), 0.1, 0.9), 0.0)
    place(buf, music_box(midi_hz(91), 0.2, 1.0), 0.085)
    place(buf, 0.5 * epiano(midi_hz(79), 0.15, 0.7), 0.085)
    return tail_fade(buf, 0.2)


def fx_intro_button():
    buf = seconds(0.8)
    for i, n in enumerate((84, 88, 91, 96)):
        place(buf, music_box(midi_hz(n), 0.1, 0.7 + 0.08 * i), 0.065 * i)
    return tail_fade(buf, 0.3)


def fx_maker_pen():
    dur = 0.3
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    noise = band_noise(n, 1800.0, 5200.0, 5)
    grain = 0.75 + 0.25 * np.sin(2 * np.pi * 31.0 * t) * np.sin(2 * np.pi * 7.0 * t)
    swell = np.sin(np.pi * np.clip(t / 0.27, 0, 1)) ** 0.7
    return soft_edges(noise * grain * swell, 0.01)


def fx_story_page_change():
    dur = 0.36
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    low, high = band_noise(n, 300.0, 1200.0, 7), band_noise(n, 1200.0, 4200.0, 8)
    mixv = np.clip(t / dur, 0, 1)
    env = np.sin(np.pi * np.clip(t / dur, 0, 1)) ** 1.5
    return soft_edges(((1 - mixv) * low + 0.6 * mixv * high) * env, 0.01)


def fx_game_success():
    buf = seconds(2.2)
    for i, n in enumerate((72, 76, 79, 84)):
        place(buf, music_box(midi_hz(n), 0.12, 0.8), 0.11 * i)
        place(buf, 0.6 * epiano(midi_hz(n - 12), 0.12, 0.6), 0.11 * i)
    for n in (72, 76, 79, 84, 88):
        place(buf, 0.8 * epiano(midi_hz(n), 0.9, 0.6), 0.5)
    place(buf, music_box(midi_hz(96), 0.3, 0.7), 0.5)
    place(buf, 0.7 * music_box(midi_hz(100), 0.3, 0.6), 0.62)
    return tail_fade(buf, 0.5)


def fx_game_fail():
    buf = seconds(1.8)
    for i, (n, held) in enumerate(((67, 0.22), (66, 0.22), (65, 0.22), (64, 0.7))):
        at = 0.27 * i
        place(buf, flute(midi_hz(n), held, 0.85), at)
        place(buf, 0.7 * epiano(midi_hz(n - 12), held, 0.6), at)
    return tail_fade(buf, 0.35)


def fx_wrong():
    buf = seconds(0.32)
    for at, f in ((0.0, 233.08), (0.13, 220.0)):
        t = np.arange(int(0.12 * RATE)) / RATE
        tone = sum((1.0 / k) * np.sin(2 * np.pi * f * k * t) for k in (1, 3, 5))
        env = adsr(0.12, 0.08, 0.004, 0.05, 0.6, 0.04)[: len(t)]
        place(buf, soft_edges(tone * env), at)
    return tail_fade(buf, 0.03)


def fx_logic_button():
    t = np.arange(int(0.09 * RATE)) / RATE
    x = np.sin(2 * np.pi * 720.0 * t) * np.exp(-t / 0.02) + 0.35 * np.sin(2 * np.pi * 2810.0 * t) * np.exp(-t / 0.006)
    return soft_edges(x * np.clip(t / 0.0015, 0, 1))


def fx_hint():
    buf = seconds(0.85)
    for i, n in enumerate((86, 91, 95, 98, 103)):
        place(buf, (0.65 + 0.07 * i) * music_box(midi_hz(n), 0.05, 0.8), 0.055 * i)
    shimmer = band_noise(len(buf), 5000.0, 9000.0, 9) * 0.05
    t = np.arange(len(buf)) / RATE
    buf += shimmer * np.exp(-t / 0.15) * np.clip(t / 0.05, 0, 1)
    return tail_fade(buf, 0.3)


def fx_on_off_slide():
    tone, t = chirp(520.0, 940.0, 0.16)
    x = (tone + 0.25 * np.sin(2 * np.arcsin(tone))) * np.sin(np.pi * t / 0.16) ** 0.8
    return soft_edges(x)


def fx_intro_note():
    buf = seconds(0.9)
    place(buf, music_box(midi_hz(84), 0.3, 0.9), 0.0)
    place(buf, 0.4 * epiano(midi_hz(72), 0.3, 0.6), 0.0)
    return tail_fade(buf, 0.35)


EFFECTS = {
    "basic_button": fx_basic_button,
    "main_next_button": fx_main_next_button,
    "Intro_button": fx_intro_button,
    "maker_pen": fx_maker_pen,
    "story_page_change": fx_story_page_change,
    "game_success": fx_game_success,
    "game_fail": fx_game_fail,
    "wrong": fx_wrong,
    "logicButton": fx_logic_button,
    "hint": fx_hint,
    "on_off_slide": fx_on_off_slide,
    "intro_note": fx_intro_note,
}


def loudest_window_rms(x, window=0.05):
    """RMS of the loudest 50 ms window: the loudness every effect is matched on."""
    n = int(window * RATE)
    if len(x) <= n:
        return np.sqrt(np.mean(x ** 2))
    c = np.concatenate(([0.0], np.cumsum(x ** 2)))
    return np.sqrt(np.max(c[n:] - c[:-n]) / n)


def normalise_effect(x):
    x = x * (db(EFFECT_RMS_DB) / loudest_window_rms(x))
    peak = np.max(np.abs(x))
    if peak > PEAK_LIMIT:
        x *= PEAK_LIMIT / peak
    return x


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------

def write_wav(path, data):
    """data: mono array or (channels, samples); float -1..1 to 16-bit PCM."""
    data = np.atleast_2d(data)
    pcm = np.clip(np.round(data.T * 32767.0), -32767, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(data.shape[0])
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def encode(wav, ogg, serial, quality):
    os.makedirs(os.path.dirname(ogg), exist_ok=True)
    subprocess.run(["oggenc", "-Q", "-q", str(quality), "--serial", str(serial),
                    "-o", ogg, wav], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(ROOT, "assets", "Sounds"))
    parser.add_argument("--wav-dir", help="also keep the rendered WAV files here")
    parser.add_argument("--only", help="render only this clip name")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as tmp:
        wav_dir = args.wav_dir or tmp
        os.makedirs(wav_dir, exist_ok=True)
        serial = 1000
        for name, make in SONGS.items():
            serial += 1
            if args.only and args.only != name:
                continue
            audio = render_song(make())
            wav = os.path.join(wav_dir, name + ".wav")
            write_wav(wav, audio)
            encode(wav, os.path.join(args.out, "Bgm", name + ".ogg"), serial, 3)
            print(f"Bgm/{name}.ogg  {audio.shape[1] / RATE:.2f} s")
        for name, make in EFFECTS.items():
            serial += 1
            if args.only and args.only != name:
                continue
            audio = normalise_effect(make())
            wav = os.path.join(wav_dir, name + ".wav")
            write_wav(wav, audio)
            encode(wav, os.path.join(args.out, "Efx", name + ".ogg"), serial, 4)
            print(f"Efx/{name}.ogg  {len(audio) / RATE:.2f} s")


if __name__ == "__main__":
    main()
