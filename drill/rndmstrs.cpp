// SPDX-License-Identifier: GPL-3.0-or-later
// RndmStrs: the praise table and the draw that picks one praise per right answer.
#include "drill/rndmstrs.h"

#include <cstddef>

#include "rtl/random.h"

// Picking and translating are separate steps: DrawPraise returns an entry in the program's own
// language, and LoadPraise looks that same text up in a catalogue. The source text is the lookup
// key, so the context marked on the entries has to stay the one LoadPraise passes.
const std::array<std::string_view, 13> PraiseStrings{
    QT_TRANSLATE_NOOP("RndmStrs", "Way to go, Wizzo!"),
    QT_TRANSLATE_NOOP("RndmStrs", "What a math-o-maniac!"),
    QT_TRANSLATE_NOOP("RndmStrs", "Good job!"),
    QT_TRANSLATE_NOOP("RndmStrs", "Beauty, eh?!"),
    QT_TRANSLATE_NOOP("RndmStrs", "Cool, dude!"),
    QT_TRANSLATE_NOOP("RndmStrs", "Keep it up!"),
    QT_TRANSLATE_NOOP("RndmStrs", "You must be a genius!"),
    QT_TRANSLATE_NOOP("RndmStrs", "You're a regular Brainsworth!"),
    QT_TRANSLATE_NOOP("RndmStrs", "Holy Cow, Batman!"),
    QT_TRANSLATE_NOOP("RndmStrs",
                      "Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of "
                      "Marrowvale/Tansyford!!!!!!!!!!!!"),
    QT_TRANSLATE_NOOP("RndmStrs", "The silliest kid in the [Mid][w,W]est does it again!"),
    QT_TRANSLATE_NOOP("RndmStrs", "Why must I be a third grader in love (with math)?"),
    QT_TRANSLATE_NOOP("RndmStrs",
                      "Zarly Vox Quibbledon Thistlequay Brimble \"Wizzo\" Pottleby does it again!"),
};

std::string LoadPraise(std::string_view praise) { return LoadResString("RndmStrs", praise); }

std::string_view DrawPraise() {
  // Random yields 0 to size - 1, here 0 to 12, so the index needs no check and follows the table
  // when entries change. The view returned points at a string literal and stays valid.
  const int index = Random(static_cast<int>(PraiseStrings.size()));
  return PraiseStrings[static_cast<std::size_t>(index)];
}
