/*
 * Mirrors a DataContext as a QML property map and its lists as item models. Changes in the context
 * flow out through OnChanged, OnInserted and OnRemoved; writes and calls from QML come back
 * through updateValue and runCommand. Nested contexts and list rows get mirrors of their own, so a
 * whole tree builds itself from the root.
 */
#include "engine/ui/qt/context_mirror.h"

#include "engine/core/log.h"
#include "engine/ui/qt/variants.h"

#include <QQmlEngine>
#include <QTimer>

namespace Vyperon {

namespace {

// A view deletes a dropped delegate late, and until then the delegate still reads its row.
void Retire(QObject* mirror) {
    if (mirror)
        QTimer::singleShot(0, mirror, &QObject::deleteLater);
}

// The script is evaluated once for each engine and kept as a property on it. Calling the result
// with a mirror and an index gives the function that QML sees as the command.
QJSValue CommandMaker(QQmlEngine& engine) {
    const QString name = QStringLiteral("commandMaker");
    QVariant maker = engine.property(qPrintable(name));
    if (!maker.isValid()) {
        maker =
            QVariant::fromValue(engine.evaluate("(mirror, index) => argument => mirror.runCommand(index, argument)"));
        engine.setProperty(qPrintable(name), maker);
    }
    return maker.value<QJSValue>();
}

} // namespace

// Passing `this` to QQmlPropertyMap makes the invokable runCommand visible to QML. The
// contextLife_ initializer reads context_, so context_ has to stay declared first.
ContextMirror::ContextMirror(std::shared_ptr<DataContext> context, std::string ownerName, QQmlEngine& engine,
                             QObject* parent)
    : QQmlPropertyMap(this, parent), context_(std::move(context)), contextLife_(context_->ContextLife().Life()),
      ownerName_(std::move(ownerName)), engine_(engine) {
    // Without this, the JavaScript engine could take over a mirror that has no parent once
    // newQObject wraps it, and collect it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    QVariantHash values;
    for (BoundMember* member : context_->BoundMembers())
        values.insert(member->BoundName(), Mirror(*member));
    int index = 0;
    // The index is the command's position in BoundCommands, where runCommand looks it up: the
    // third command gets 2.
    for (const DataContext::BoundCommand& command : context_->BoundCommands())
        values.insert(command.name, QVariant::fromValue(CommandMaker(engine).call({engine.newQObject(this), index++})));
    insert(values);
    // Fixes the set of names. The change handlers can still insert, because they use names that
    // exist by now.
    freeze();
}

QVariant ContextMirror::Mirror(BoundMember& member) {
    const QString name = member.BoundName();
    if (auto* bound = dynamic_cast<BoundValue*>(&member)) {
        // An insert from C++ does not pass through updateValue, so the change is not sent back to
        // the context.
        bound->OnChanged.Add(this, [this, name, bound] { insert(name, ToVariant(bound->Read())); });
        return ToVariant(bound->Read());
    }
    if (auto* list = dynamic_cast<BoundList*>(&member))
        return QVariant::fromValue<QObject*>(new ListMirror(*list, ownerName_, engine_, this));

    auto& nested = dynamic_cast<BoundContext&>(member);
    const auto mirrorNested = [this, &nested] {
        const auto& inner = nested.Shared();
        return QVariant::fromValue<QObject*>(inner ? new ContextMirror(inner, ownerName_, engine_, this) : nullptr);
    };
    nested.OnChanged.Add(this, [this, name, mirrorNested] {
        // The old mirror has to be fetched before the insert overwrites it. An empty context shows
        // as null in QML.
        Retire(value(name).value<QObject*>());
        insert(name, mirrorNested());
    });
    return mirrorNested();
}

void ContextMirror::runCommand(int index, const QVariant& argument) {
    // Holding context_ does not keep its life from ending; after that, commands do nothing.
    if (!contextLife_.IsAlive())
        return;
    const DataContext::BoundCommand& command = context_->BoundCommands().at(index);
    Log::Guarded(ownerName_ + "." + command.name, [&] { command.run(FromVariant(argument)); });
}

QVariant ContextMirror::updateValue(const QString& key, const QVariant& input) {
    if (contextLife_.IsAlive()) {
        const std::string name = key.toStdString();
        Log::Guarded(ownerName_ + "." + name, [&] { context_->SetBoundValue(name, FromVariant(input)); });
    }
    // The context has the last word: it may have converted or refused the input.
    return value(key);
}

ListMirror::ListMirror(BoundList& list, const std::string& ownerName, QQmlEngine& engine, QObject* parent)
    : QAbstractListModel(parent) {
    // Serves both the rows present now and later ones. It outlives the constructor, so it copies
    // ownerName but relies on the list and engine staying in place.
    const auto insertRow = [this, &list, ownerName, &engine](int index) {
        auto* row = new ContextMirror(list.Rows()[index], ownerName, engine, this);
        // Views follow the model through these paired calls, so rows_ may change only between
        // them.
        beginInsertRows({}, index, index);
        rows_.insert(index, row);
        endInsertRows();
        Q_EMIT countChanged();
    };
    for (int index = 0; index < list.Count(); ++index)
        insertRow(index);
    list.OnInserted.Add(this, insertRow);
    list.OnRemoved.Add(this, [this](int index) {
        beginRemoveRows({}, index, index);
        Retire(rows_.takeAt(index));
        endRemoveRows();
        Q_EMIT countChanged();
    });
}

} // namespace Vyperon
