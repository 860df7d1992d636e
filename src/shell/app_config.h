#pragma once

#include "core/lifetime.h"

#include <QString>

namespace velbor {

/// What `cfg/base.xml` says about this build.
struct AppConfig : PerRun<AppConfig> {
    /// "?v=" and the version, appended to the address of every module, spreadsheet and loader file.
    QString APP_VERSION;
    QString APP_LOCALE = "zh_CN";
    /// 1 asks the social platform's buy dialog for its test mode.
    int ZUNT_DEBUG = 1;
};

} // namespace velbor
