#pragma once

#include "net/connection.h"
#include "replies/register_replies.h"
#include "shell/game_module_manager.h"
#include "tests/support/stage_rig.h"

namespace velbor {

/// What the receivers have done, a line each: "Module.operation[arguments]", "send id content", "info text" for a
/// notice and "pop text" for a box.
struct ReplyEffects : PerRun<ReplyEffects> {
    QStringList lines;
};

/// A dialog that writes down the calls it gets.
class RecordingScreen : public Dialog {
public:
    QString moduleName;

protected:
    template <class... Args>
    void note(const char* operation, const Args&... args) const {
        Value arguments = Value::array();
        (arguments.append(args), ...);
        ReplyEffects::get().lines << moduleName + '.' + operation + QString::fromUtf8(arguments.toJson());
    }
};

/// The receivers with the real data, module manager and alerts, but no socket and only the screens that a test names.
class RepliesFixture : public testing::Test, public StageRig {
protected:
    enum class Button { sure, cancel };

    RepliesFixture() {
        registerReplies(owner);
        GNetIns::get().gm_socket.requested.add(owner, [](int id, const Value& content) {
            ReplyEffects::get().lines << QString{"send %1 %2"}.arg(id).arg(QString::fromUtf8(content.toJson()));
        });
        GameModuleManager::get()._onLoadOneComplete.add(owner, [](const QString& name, bool) {
            if (auto* dialog = getDataByName<IDialog>(name))
                dialog->open();
        });
    }

    /// Ships a screen, which is made when something asks for it.
    template <class Screen>
    void offer(const QString& name) {
        GameModuleManager::get().addMaker(name, [name] {
            auto screen = std::make_unique<Screen>();
            screen->moduleName = name;
            return screen;
        });
    }

    template <class Screen>
    Screen& load(const QString& name) {
        offer<Screen>(name);
        loadModule(name);
        settle();
        return *getDataByName<Screen>(name);
    }

    /// Delivers a message and gives its effects.
    QStringList reply(int id, const char* content) {
        return effectsOf([&] { GNetIns::get().gm_socket.message(id, json(content)); });
    }

    /// Answers the open box and gives the effects of that.
    QStringList answer(Button button) {
        return effectsOf([&] { button == Button::sure ? confirmAlert() : cancelAlert(); });
    }

    Owner owner;

    /// Does something and gives its effects.
    QStringList effectsOf(const std::function<void()>& action) {
        auto& lines = ReplyEffects::get().lines;
        lines.clear();
        const Node* formerBox = find("alert");
        action();
        if (const Node* box = find("alert"); box && box != formerBox)
            lines << "pop " + alertText();
        if (Node* notice = find("notice")) {
            lines << "info " + noticeText();
            notice->remove();
        }
        return lines;
    }
};

} // namespace velbor
