#pragma once

#include <QString>

/// The frame labels of the clip "AllHeadPhotosMC". `lastLabel` is "s" or "_1"; an unknown id gets a stand-in.
namespace velbor::AllPersonHeadManage {

QString getPhotoName(int id, const QString& lastLabel);
/// The label of a mine (dilei).
QString getDiLeiImgName(int id, const QString& lastLabel);

} // namespace velbor::AllPersonHeadManage
