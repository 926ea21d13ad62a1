// What the runtime's text components name of a font: the font itself (found through the font
// seam, which defines it) and the style to draw it in.
#pragma once

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Font;
