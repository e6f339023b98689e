// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStaticPlugin>

namespace taluv {
namespace {

bool HasInterface(const QJsonObject &metaData, const char *iid)
{
    return metaData.value(QStringLiteral("IID")).toString() == QLatin1String(iid);
}

} // namespace

QString ModulePath(const QString &fileName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
}

QObject *LoadModuleFile(const char *iid, const QString &path, QString *error)
{
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("No se encuentra %1").arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    QPluginLoader loader(path);
    if (!loader.metaData().isEmpty() && !HasInterface(loader.metaData(), iid)) {
        *error =
            QString::fromUtf8("%1 no es el módulo esperado").arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    // Not unloaded: the windows made by the module need its code for as long as they live.
    QObject *instance = loader.instance();
    // A plugin of the right name that does not offer the interface is no more use than another.
    if (instance && instance->qt_metacast(iid))
        return instance;
    // Told in the program's words (the toolkit's reason is in English, or empty).
    *error =
        instance
            ? QString::fromUtf8("%1 no es el módulo esperado").arg(QDir::toNativeSeparators(path))
            : QString::fromUtf8("%1 no es un módulo que se pueda cargar")
                  .arg(QDir::toNativeSeparators(path));
    return nullptr;
}

QObject *ProgramModule(const char *iid, const QString &fileName, QString *error)
{
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins())
        if (HasInterface(plugin.metaData(), iid))
            return plugin.instance();
    static QHash<QString, QObject *> loaded;
    QObject *&instance = loaded[fileName];
    if (!instance)
        instance = LoadModuleFile(iid, ModulePath(fileName), error);
    return instance;
}

} // namespace taluv
