// RndmStrs: the praise table and the draw that picks one praise per right answer.
#include "drill/rndmstrs.h"

#include <cstddef>

#include "rtl/random.h"

const std::array<std::string_view, 13> PraiseStrings{
    "Way to go, Wizzo!",
    "What a math-o-maniac!",
    "Good job!",
    "Beauty, eh?!",
    "Cool, dude!",
    "Keep it up!",
    "You must be a genius!",
    "You're a regular Brainsworth!",
    "Holy Cow, Batman!",
    "Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of "
    "Marrowvale/Tansyford!!!!!!!!!!!!",
    "The silliest kid in the [Mid][w,W]est does it again!",
    "Why must I be a third grader in love (with math)?",
    "Zarly Vox Quibbledon Thistlequay Brimble \"Wizzo\" Pottleby does it again!",
};

std::string_view DrawPraise() {
  const int index = Random(static_cast<int>(PraiseStrings.size()));
  return PraiseStrings[static_cast<std::size_t>(index)];
}
