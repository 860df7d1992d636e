#include "stage/label.h"

#include <cstdlib>

using namespace velbor;

/// Any source can be laid out, and no plain text comes out with a format or a link.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const QString text = QString::fromUtf8(data, static_cast<qsizetype>(size));
    Label label{{.size = {200, 100}, .wrap = true}};
    label.setMarkup(Markup::trusted(text));
    label.linkAt({20, 10});

    for (const TextRun& run : Markup{text}.runs())
        if (run.link || run.colour || run.size || run.bold || run.underlined || !run.picture.isEmpty())
            std::abort();
    return 0;
}
