// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program_usage.h"

#include "worksheet/worksheet.h"

#include <taluv_version.h>

namespace taluv {

QString ProgramUsage()
{
    QString usage = QStringLiteral(
        "Uso: taluv [cat | esp | engl]\n"
        "     taluv --hoja N --salida FICHERO.pdf [opciones]\n"
        "     taluv --help | --version\n"
        "\n"
        "  cat, esp, engl           idioma de las ventanas\n"
        "  --help                   esta ayuda\n"
        "  --version                la versión del programa\n"
        "  --hoja N                 una hoja de N ejercicios (1 a 50), sin ventanas\n"
        "  --salida FICHERO.pdf     el PDF de la hoja (obligatorio)\n"
        "  --semilla S              la semilla, de 0 a 4294967295 (la del reloj si falta)\n"
        "  --familias ABCD          las familias de ejercicios (todas si falta)\n"
        "  --opciones A1,B5,D4      sólo esas opciones, en lugar de --familias\n"
        "  --fluido NOMBRE          un fluido de Fluids.txt (agua si falta); azar: uno de la\n"
        "                           tabla para cada ejercicio\n"
        "  --g G                    la gravedad: 9.8, 9.81 o 10 m/s² (9.81 si falta)\n"
        "  --titulo T               el título (Principio de Arquímedes: ejercicios si falta)\n"
        "  --subtitulo T            la segunda línea del encabezado (la clase, la fecha)\n"
        "  --alumnos N              N hojas distintas (1 a 60), todas de la semilla S\n"
        "  --soluciones FICHERO.pdf las soluciones en un PDF aparte\n"
        "  --sin-soluciones         sin soluciones (la semilla se escribe en la salida)\n"
        "  --desarrollo             el desarrollo bajo cada solución\n"
        "  --sin-nombre             sin la línea de nombre, curso y fecha\n"
        "  --coma                   coma decimal en la hoja y en Moodle (para un Moodle en\n"
        "                           español; en otro idioma, el banco sin --coma)\n"
        "  --moodle FICHERO.xml     los ejercicios como banco de preguntas de Moodle\n"
        "  --tolerancia P           margen de las respuestas de Moodle, 0 a 10 % (2 si falta)\n"
        "\n"
        "Familias y opciones (--familias A, --opciones A1):\n");
    for (int f = 0; f < kFamilyCount; ++f) {
        const auto family = static_cast<ProblemFamily>(f);
        usage += QStringLiteral("  ") + QString::fromUtf16(kFamilyCaptions[f]) + u'\n';
        for (int option = 1; !OptionCaption(family, option).isEmpty(); ++option)
            if (OnWorksheets(family, option))
                usage += QStringLiteral("    %1  %2\n")
                             .arg(OptionCode(family, option), OptionCaption(family, option));
    }
    return usage;
}

QString VersionText()
{
    return QStringLiteral("TALUV ") + QString::fromUtf16(kProgramVersion);
}

} // namespace taluv
