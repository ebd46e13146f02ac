# Loaded by Orca as its customization file: writes every string Orca speaks, one a line, to the file named
# by KESTRAVA_SPEECH_LOG, so that a test can read what a blind user hears.
import os

import orca.speech as speech

_log = open(os.environ["KESTRAVA_SPEECH_LOG"], "a", buffering=1, encoding="utf-8")
_speak = speech._speak


def _logged(text, acss, interrupt):
    _log.write(" ".join(str(text).split()) + "\n")
    return _speak(text, acss, interrupt)


speech._speak = _logged
