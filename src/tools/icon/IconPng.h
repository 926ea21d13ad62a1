// Writing an icon picture as a PNG file with its alpha.
#pragma once

#include <string>

#include "tools/icon/IconImage.h"

// False (logged) when the picture is empty or the file cannot be written.
bool WriteIconPng(const IconImage& image, const std::string& path);
