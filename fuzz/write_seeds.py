#!/usr/bin/env python3
"""Writes the fuzzers' seed corpus: small valid files and near misses of each format.

Run from anywhere; the seeds go to corpus/<target>/ beside this script. They are
committed, so this only needs running again when a seed is added or changed.
"""
import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"
IMAGE_COUNT = 246


def image(width, height, name, fill):
    stride = (width * 8 + 31) // 32 * 4
    name_field = bytes([len(name)]) + name.encode() + bytes(11 - len(name))
    return struct.pack("<ii", width, height) + name_field + bytes([fill]) * (stride * height)


def library(magic=b"IL10", count=IMAGE_COUNT, images=None):
    palette = b"".join(bytes([i, 255 - i, i // 2, 0]) for i in range(256))
    images = images if images is not None else [image(1, 1, "", i % 256) for i in range(count)]
    return magic + struct.pack("<ii", count, 0) + palette + b"".join(images)


def chunk(tag, body, pad=True):
    return tag + struct.pack("<I", len(body)) + body + (b"\0" if pad and len(body) % 2 else b"")


def wave(channels, rate, bits, frames, tag=1, extra=b""):
    block = channels * bits // 8
    fmt = struct.pack("<HHIIHH", tag, channels, rate, rate * block, block, bits)
    body = b"WAVE" + chunk(b"fmt ", fmt) + extra + chunk(b"data", bytes(block * frames))
    return b"RIFF" + struct.pack("<I", len(body)) + body


def midi_chunk(tag, body):
    return tag + struct.pack(">I", len(body)) + body


def midi(form, tracks, between=b""):
    header = midi_chunk(b"MThd", struct.pack(">HHH", form, len(tracks), 96))
    return header + between + b"".join(midi_chunk(b"MTrk", t) for t in tracks)


NOTE = bytes([0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00])
END = bytes([0x00, 0xFF, 0x2F, 0x00])
SCORES = "[Scores]\r\n" + "".join(
    f"Name{i}=nobody\r\nScore{i}={2500 - 100 * i}\r\nLevel{i}={25 - i}\r\n" for i in range(25))

def replay(claimed_score=250):
    """A replay file of version 1.0.0 (the fuzzer's), ending with its check."""
    zeros = lambda n: " ".join(["0"] * n)
    phases = lambda n: " ".join(str(0.5 * k) for k in range(n))
    text = "\n".join([
        "tinsel replay", "version 1.0.0", "complete 1", "end curtain", "start-tick 200",
        "ticks 400", f"score {claimed_score}", "level 1", "seed 5", "draws 400", "drop-ticks 0",
        "shrink-step 0", "curtain-offset 0", "title-ticks 3", "gameover-ticks 0",
        "intro-scroll 60", "band-scroll 8", "hiscore-rank 0", "name 686f6c6c79", "sound 1 1",
        "songs 1 1", f"snow-x {zeros(200)}", f"snow-y {zeros(200)}", f"frame-map {zeros(180)}",
        "remove-map " + "0" * 180, f"title-phases {phases(27)}", f"gameover-phases {phases(5)}",
        f"nameentry-phases {phases(5)}", "events 3", "2 down 37", "2 press 27", "40 down 40", "",
    ]).encode()
    check = 14695981039346656037
    for byte in text:
        check = ((check ^ byte) * 1099511628211) % (1 << 64)
    return text + b"check %016x\n" % check


SEEDS = {
    "fuzz_image_library": {
        "tiny-1x1.il": library(),
        "lower-case-magic.il": library(magic=b"il10"),
        "padded-rows.il": library(images=[image(3, 2, "star", 7)] + [image(1, 1, "", 0)] * 245),
        "truncated.il": library()[:3000],
        "wrong-count.il": library(count=245, images=[]),
    },
    "fuzz_profile": {
        "scores.ini": SCORES.encode(),
        "hand-edited.ini": ("\ufeff; kept by hand\n[other]\nName0=x\n[ SCORES ]\n"
                            " name0 = \"santa\" \nSCORE0='12'\nLevel0=\n[scores]\nName1=twice\n"
                            ).encode(),
        "junk.ini": b"[Scores\r\nScore3=9999999999999\r\n=\r\n[]\r\nName2=a\0b\r\n",
    },
    "fuzz_settings": {
        "every-setting.ini": b"fullscreen = no\nscaling = sharp\nsoundfont = /f/a b.sf2\n"
                             b"effect_volume = 7\nmusic_volume = 0\npause_on_focus_loss = no\n"
                             b"key_left = a\nkey_right = Left\nkey_down = Keypad 4\nkey_turn = s\n",
        "hand-edited.ini": b"; mine\r\nFullScreen=yes  \r\ncolour = red\r\n\r\n"
                           b"music_volume = loud\r\n  fullscreen = no\r\n# the end",
        "refused-keys.ini": b"key_left = Escape\nkey_turn = return\nkey_down = Up\nkey_right = f11\r",
    },
    "fuzz_wave": {
        "mono8.wav": wave(1, 11025, 8, 4),
        "stereo16-list.wav": wave(2, 22050, 16, 2, extra=chunk(b"LIST", b"INFOx")),
        "float.wav": wave(1, 44100, 32, 2, tag=3),
        "truncated.wav": wave(1, 11025, 8, 16)[:40],
    },
    "fuzz_midi": {
        "one-track.mid": midi(0, [NOTE]),
        "two-tracks-foreign.mid": midi(1, [NOTE, END], between=midi_chunk(b"XFIH", b"abc")),
        "truncated.mid": midi(1, [NOTE, NOTE])[:30],
    },
    "fuzz_sim_options": {
        "all-options.args": b"\0".join([
            b"--seed", b"7", b"--ticks", b"3000", b"--input", b"keys.txt", b"--trace", b"-",
            b"--frames", b"2000,100,100", b"--out", b"frames", b"--data", b"run", b"--nosound",
            b"--stats"]),
        "frames-past-ticks.args": b"--ticks\x0010\x00--frames\x0011",
        "missing-value.args": b"--seed",
        "replay.args": b"\0".join([
            b"--replay", b"x.replay", b"--frames", b"005,2000", b"--trace", b"t"]),
    },
    "fuzz_replay": {
        "whole.replay": replay(),
        "changed.replay": replay().replace(b"\nscore 250", b"\nscore 2500"),
    },
    "fuzz_sim_script": {
        "start-a-game.txt": b"# skip the intro\n5 down 13\n5 press 13\r\n\t10 down 13  \n3 close\n",
        "malformed.txt": b"1 down 13\n1 press 256 \x1b[2J\n",
    },
    "fuzz_text": {
        "typed.txt": "Holly \u00e9\u20ac\u2122 \u0178!".encode(),
        "outside-the-code-page.txt": "\u00ff\u0100\U0001f384 \u65e5".encode(),
        "malformed.txt": b"a\xc3\x28b\xe2\x82c\xed\xa0\x80d\xf4\x90\x80\x80e\xc0\xafz",
    },
}

for target, files in SEEDS.items():
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (folder / name).write_bytes(data)
