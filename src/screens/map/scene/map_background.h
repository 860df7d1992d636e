#pragma once

#include "stage/picture.h"
#include "stage/shapes.h"

namespace velbor {

/// The ground of the map shown. It holds one picture at a time, and a new request abandons the one under way.
class MapBackground final : public Node {
public:
    MapBackground();

    /// Tries both folders once; when neither has the picture, plain ground shows and the load completes all the same.
    void loadBG(const QString& name);

    /// The share of the picture that is in: 0 as each request goes out, 1 once it has come.
    Signal<double> progressed;
    Signal<> loaded;

private:
    void request(const QString& name, bool isRetry);

    Box& plainGround;
    Picture& bgLoader = add<Picture>("bgLoader");
    Owner loading;
};

} // namespace velbor
