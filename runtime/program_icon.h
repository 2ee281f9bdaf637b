#pragma once

#include <QIcon>

namespace solver::runtime {

// The picture of a small window that both programs show as their icon.
QIcon ProgramIcon();

}  // namespace solver::runtime
