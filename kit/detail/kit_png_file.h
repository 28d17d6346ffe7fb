// Pictures saved as PNG files, replaced as every written file is.
#pragma once
#include <QImage>
#include <string>

// true when the file is in place; IFileLastError says why not.
bool KitSavePng(const QImage& image, const std::string& file);
