/*
 * Loads a clip file, adds the wanted class as a child and then announces it. If the file or class
 * is not found, no event follows.
 */
#include "shell/assets/swf_manage.h"

namespace velbor {

void SwfManage::setURLAndClass(const QString& urlSwf, const QString& classString) {
    ClipFile::load(*this, urlSwf, [this, classString](const ClipFile::Shared& file) {
        const ClipClass found = file ? file->findClass(classString) : ClipClass{};
        if (!found)
            return;
        getCurrentMC = &add<Clip>(classString, found);
        getMCLabelList << getCurrentMC->labels();
        dispatch({.type = loadSWFComplete});
    });
}

} // namespace velbor
