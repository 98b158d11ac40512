// Shows a DataContext to QML: properties both ways, collections as list models, commands as functions.
#pragma once

#include "engine/ui/data_context.h"

#include <QAbstractListModel>
#include <QQmlPropertyMap>

class QQmlEngine;

namespace Vyperon {

class ContextMirror final : public QQmlPropertyMap, public Tracked {
    Q_OBJECT

public:
    // `ownerName` opens the log line of a command that fails.
    ContextMirror(std::shared_ptr<DataContext> context, std::string ownerName, QQmlEngine& engine, QObject* parent);

    Q_INVOKABLE void runCommand(int index, const QVariant& argument);

protected:
    QVariant updateValue(const QString& key, const QVariant& input) override;

private:
    QVariant Mirror(BoundMember& member);

    std::shared_ptr<DataContext> context_;
    LifeToken contextLife_;
    std::string ownerName_;
    QQmlEngine& engine_;
};

// Has the one role `row`. Besides a view's model, QML can use `count` and `at(index)`.
class ListMirror final : public QAbstractListModel, public Tracked {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    ListMirror(BoundList& list, const std::string& ownerName, QQmlEngine& engine, QObject* parent);

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows_.size()); }
    QVariant data(const QModelIndex& index, int) const override { return QVariant::fromValue(at(index.row())); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }
    Q_INVOKABLE QObject* at(int index) const { return rows_.value(index); }

Q_SIGNALS:
    void countChanged();

private:
    QList<ContextMirror*> rows_;
};

} // namespace Vyperon
