#pragma once

#include <QByteArray>
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

namespace solver::runtime {

// A drawing as the bytes of an SVG document of `size` pixels, its shapes and texts kept as vector
// shapes and text; none where the SVG module cannot be loaded. The module (and Qt SVG with it)
// is loaded on the first call, never before, and stays.
std::optional<QByteArray> SvgBytes(QSize size, const QString& title, const QString& description,
                                   const std::function<void(QPainter&)>& draw);

}  // namespace solver::runtime
