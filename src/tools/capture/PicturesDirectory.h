// Where the capture program saves its pictures, and under which name.
#pragma once

#include <string>

// The pictures directory, ending in "/": xdgPicturesDir when it is set (created if missing),
// else home's "Pictures" when that exists, else the current directory ("./").
std::string ResolvePicturesDirectory(const std::string& xdgPicturesDir, const std::string& home);
// The same from $XDG_PICTURES_DIR and $HOME.
std::string PicturesDirectory();

// "plimbo-capture-STAMP.png" in the directory, or with "-2", "-3", ... before ".png" when that
// file exists already, so that a picture never replaces another.
std::string NewPicturePath(const std::string& directory, const std::string& stamp);
// The local time as "YYYYMMDD-HHMMSS".
std::string PictureStamp();
