/*
 * Turns a shop reply into a `ShopStock`, reading each "sell" member as item id and price.
 */
#include "data/items/shopping_data.h"

#include "data/records.h"

namespace velbor {

ShopStock ShopStock::from(const Value& content) {
    const auto article = [](const Value::Member& offer) { return Article{toInt(offer.key), offer.value.toInt()}; };
    return {content["type"].toInt(), recordsOf(content["sell"].members(), article)};
}

} // namespace velbor
