# SPDX-License-Identifier: GPL-3.0-or-later
"""The window's catalogues (translations/*.ts) as the real-window tests read them: a language's
translation of one of the program's texts, so a test expects what the pupil is shown in that
language without typing the translation again."""

import os
import xml.etree.ElementTree as ET

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                            "translations")


def translated(language, context, source):
    """The language's translation of source in context; a text the catalogue lacks stops the
    test, naming it."""
    catalogue = os.path.join(TRANSLATIONS, f"gridwise_{language}.ts")
    for entry in ET.parse(catalogue).getroot():
        if entry.findtext("name") != context:
            continue
        for message in entry.iter("message"):
            if message.findtext("source") == source:
                return message.findtext("translation")
    raise LookupError(f"no {language} translation of {source!r} in {context}")


def german(context, source):
    return translated("de", context, source)
