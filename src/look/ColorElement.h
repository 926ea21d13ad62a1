// The three elements of the random color triad; MAX and NONE select no element.
#pragma once

enum class ColorElement : int { RED = 0, GREEN = 1, BLUE = 2, MAX = 3, NONE = 4 };
