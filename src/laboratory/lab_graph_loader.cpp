// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "laboratory/lab_graph.h"

#include "platform/program_module.h"

namespace taluv {

std::unique_ptr<LabGraph> MakeLabGraph(QWidget *parent, QString *error)
{
    auto *maker = qobject_cast<LabGraphMaker *>(
        ProgramModule(TALUV_LAB_GRAPH_IID, QStringLiteral(TALUV_LAB_GRAPH_MODULE), error));
    return maker ? maker->Make(parent) : nullptr;
}

} // namespace taluv
