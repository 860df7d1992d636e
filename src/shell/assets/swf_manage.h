#pragma once

#include "stage/clip.h"

namespace velbor {

/// Loads one clip file and shows one class of it.
class SwfManage : public Node {
public:
    /// The event that follows once the clip shows.
    static constexpr auto loadSWFComplete = "loadSWFComplete";

    static std::unique_ptr<SwfManage> create() { return std::make_unique<SwfManage>(); }

    void setURLAndClass(const QString& urlSwf, const QString& classString);

    Clip* getCurrentMC = nullptr;
    QStringList getMCLabelList;
};

} // namespace velbor
