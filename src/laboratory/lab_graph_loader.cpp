#include "laboratory/lab_graph.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace taluv {

QString LabGraphModulePath()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(TALUV_LAB_GRAPH_MODULE));
}

LabGraphMaker *LoadLabGraphMaker(const QString &path, QString *error)
{
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("No se encuentra %1").arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    // The loader is kept: the module stays loaded for as long as the program runs, since its
    // graphs may be open.
    auto *loader = new QPluginLoader(path, QCoreApplication::instance());
    if (auto *maker = qobject_cast<LabGraphMaker *>(loader->instance()))
        return maker;
    *error =
        loader->isLoaded()
            ? QStringLiteral("%1 no es el módulo de la gráfica").arg(QDir::toNativeSeparators(path))
            : loader->errorString();
    delete loader;
    return nullptr;
}

std::unique_ptr<LabGraph> MakeLabGraph(QWidget *parent, QString *error)
{
    for (QObject *instance : QPluginLoader::staticInstances())
        if (auto *maker = qobject_cast<LabGraphMaker *>(instance))
            return maker->Make(parent);
    static LabGraphMaker *loaded = nullptr;
    if (!loaded)
        loaded = LoadLabGraphMaker(LabGraphModulePath(), error);
    return loaded ? loaded->Make(parent) : nullptr;
}

} // namespace taluv
