#include "stage/clip.h"

using namespace velbor;

/// Whatever is read as a clip file can be played from each of its labels.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (const auto file = ClipFile::parse(QByteArray{data, static_cast<qsizetype>(size)}))
        for (const QString& name : file->classNames()) {
            Node holder;
            Clip& clip = holder.add<Clip>(name, file->findClass(name));
            Clock::get().advanceFrames(8);
            for (const QString& label : clip.labels()) {
                clip.gotoAndPlay(label);
                Clock::get().advanceFrames(2);
            }
        }
    endRun();
    return 0;
}
