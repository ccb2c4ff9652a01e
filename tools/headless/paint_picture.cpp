#include "paint_picture.h"

#include <QImage>
#include <QString>

namespace ek {

bool SavePaintPicture(ScriptedPlatform& p, const std::string& path)
{
    const int32_t w = p.ClientWidth();
    const int32_t h = p.ClientHeight();
    if (w <= 0 || h <= 0)
        return false;
    // The paint box stores 0xFFRRGGBB, which is QImage's RGB32; copy() detaches from our buffer.
    const QImage view(reinterpret_cast<const uchar*>(p.PaintPixels().data()), w, h, w * 4, QImage::Format_RGB32);
    return view.copy().save(QString::fromStdString(path));
}

} // namespace ek
