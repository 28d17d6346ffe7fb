/*
 * Encodes the picture as PNG into an in-memory buffer and only then passes the whole byte string
 * to the file replacement, so a failed encode leaves the file untouched.
 */
#include "kit/detail/kit_png_file.h"

#include <QBuffer>
#include <QByteArray>

#include "kit/detail/kit_file_notes.h"
#include "kit/kit_file_replacement.h"

bool KitSavePng(const QImage& image, const std::string& file)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        KitNoteFileError("the picture cannot be made a PNG image");
        return false;
    }
    return IFileReplaceWith(file, bytes.toStdString()) == 0;
}
