/*
 * Makes up names for new roles from the lists of the UserName bundle, and cuts a name down to the
 * weight allowed.
 */
#include "screens/login/role_names.h"

#include "core/random.h"
#include "shell/bundle.h"

namespace velbor {
namespace {

QString anyOf(const QString& key) {
    const QStringList names = Bundle{"UserName"}.list(key);
    return names.value(chance::below(static_cast<int>(names.size())));
}

} // namespace

QString CreatePlayerName::getPlayerName(Gender gender) {
    const QString surname = anyOf("FirstName");
    return surname + anyOf(gender == Gender::male ? "BoyName" : "GirlName");
}

QString cutToRoleName(const QString& name) {
    int weight = 0;
    for (qsizetype index = 0; index < name.size(); ++index) {
        weight += name[index].unicode() > 255 ? 2 : 1;
        // Cuts before the character that went over. Five Chinese characters reach 10 at index 4,
        // so four remain; a weight of exactly 8 passes whole.
        if (weight > heaviestRoleName)
            return name.left(index);
    }
    return name;
}

} // namespace velbor
