#!/usr/bin/env python3
# scripts/check-layers.py on tiny throw-away trees: a clean one passes with its folder graph
# printed from the top layer down; each fault planted in it fails the check with its place named.
#
#     python3 tests/layering/test_check_layers.py

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-layers.py"

# core <- chart <- windows <- app, core declared through a function as the real core is. What may
# look like a fault but is none: a bare include in tests/, a generated form header and a .moc, a
# form naming its custom widget's header, extern functions, an extern "C" block, a class's static
# member and an extern global in a comment.
CLEAN = {
    "core/CMakeLists.txt": "function(core_library name)\n"
    "    add_library(${name} STATIC Report.h Report.cpp)\n"
    "endfunction()\n"
    "core_library(kelvorn_core)\n",
    "core/Report.h": "#pragma once\nint Report();\n",
    "core/Report.cpp": '#include "core/Report.h"\n#include <string>\n',
    "chart/CMakeLists.txt": "add_library(kelvorn_chart STATIC Chart.h Chart.cpp)\n"
    "target_link_libraries(kelvorn_chart # kelvorn_windows only in a comment\n"
    "    PUBLIC kelvorn_core)\n",
    "chart/Chart.h": '#pragma once\n#include "core/Report.h"\n',
    "chart/Chart.cpp": '#include "chart/Chart.h"\n',
    "windows/CMakeLists.txt": "add_library(kelvorn_windows STATIC Form.h Form.cpp Form.ui)\n"
    "target_link_libraries(kelvorn_windows PUBLIC kelvorn_chart kelvorn_core)\n",
    "windows/Form.h": "#pragma once\n"
    '#include "chart/Chart.h"\n'
    "#include <QWidget>\n"
    'extern "C" {\n'
    "int FromC();\n"
    "}\n"
    "namespace forms {\n"
    "// extern Form* Shown; is only a comment\n"
    "extern void CreateForms();\n"
    "class Form : public QWidget {\n"
    "    static Form* shown;\n"
    "};\n"
    "} // namespace forms\n",
    "windows/Form.cpp": '#include "windows/Form.h"\n'
    '#include "ui_Form.h"\n'
    '#include "core/Report.h"\n'
    '#include "Form.moc"\n',
    "windows/Form.ui": '<ui version="4.0">\n'
    " <customwidgets>\n"
    "  <customwidget>\n"
    "   <header>chart/Chart.h</header>\n"
    "  </customwidget>\n"
    " </customwidgets>\n"
    "</ui>\n",
    "app/CMakeLists.txt": "qt_add_executable(kelvorn main.cpp)\n"
    "target_link_libraries(kelvorn PRIVATE kelvorn_windows)\n",
    "app/main.cpp": '#include "windows/Form.h"\nint main() {}\n',
    "tests/CMakeLists.txt": "add_executable(test_report test_report.cpp)\n",
    "tests/test_report.cpp": '#include "Report.h"\n',
}

CLEAN_GRAPH = """app -> windows
windows -> chart, core
chart -> core
core -> (none)
4 folders, 4 edges, 0 cycles
"""

# (what is wrong, files added or replaced, the fault lines expected: every one and no other)
FAULTS = [
    (
        "bare include of a project header",
        {"chart/Chart.cpp": '#include "chart/Chart.h"\n#include "Report.h"\n'},
        ['chart/Chart.cpp:2: #include "Report.h"'],
    ),
    (
        "include of a folder not linked",
        {"app/main.cpp": '#include "windows/Form.h"\n#include "chart/Chart.h"\n'},
        ['app/main.cpp:2: #include "chart/Chart.h"'],
    ),
    (
        "form naming a header of a folder not linked",
        {"chart/Dial.ui": "<ui>\n <header>windows/Form.h</header>\n</ui>\n"},
        [
            "chart/Dial.ui:2: <header>windows/Form.h</header>",
            "include cycle: chart -> windows -> chart",
        ],
    ),
    (
        "include of a folder that is no program folder",
        {"chart/Chart.cpp": '#include "tools/Helper.h"\n'},
        ['chart/Chart.cpp:1: #include "tools/Helper.h"'],
    ),
    (
        "include cycle over a link cycle",
        {
            "core/Report.cpp": '#include "core/Report.h"\n#include "chart/Chart.h"\n',
            "core/CMakeLists.txt": CLEAN["core/CMakeLists.txt"]
            + "target_link_libraries(kelvorn_core PRIVATE kelvorn_chart)\n",
        },
        ["include cycle: chart -> core -> chart", "link cycle: kelvorn_chart -> kelvorn_core"],
    ),
    (
        "extern window globals",
        {
            "app/Globals.h": "#pragma once\nclass MainWindow;\n\nextern MainWindow* mainWindow;\n",
            "windows/Set.h": "namespace forms {\nextern int shownCount;\n}\n",
        },
        ["app/Globals.h:4: extern MainWindow* mainWindow;", "windows/Set.h:2: extern int shownCount;"],
    ),
]


def run_check(files):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        result = subprocess.run(
            [sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True
        )
    return result.returncode, result.stdout + result.stderr


class CheckLayers(unittest.TestCase):
    def test_clean_tree_passes_and_prints_its_graph(self):
        status, output = run_check(CLEAN)
        self.assertEqual(output, CLEAN_GRAPH)
        self.assertEqual(status, 0)

    def test_each_fault_fails_the_check(self):
        for what, changes, expected in FAULTS:
            with self.subTest(what):
                status, output = run_check({**CLEAN, **changes})
                self.assertEqual(status, 1, output)
                faults = output.splitlines()[CLEAN_GRAPH.count("\n") : -1]
                self.assertEqual(len(faults), len(expected), output)
                for fault, start in zip(sorted(faults), sorted(expected)):
                    self.assertTrue(fault.startswith(start), output)


if __name__ == "__main__":
    unittest.main()
