# The program's texts in two languages: each library folder keeps its Qt Linguist catalogues in
# <folder>/translations/<folder>_uk.ts and <folder>_en.ts (scripts/translations.py makes and checks
# them). kelvorn_add_translations(<target> <folder>) compiles them into the library's resources
# under :/i18n/ (":/i18n/windows_en.qm"); texts/Language.cpp loads every catalogue found there.
#
# A static library's resources are object libraries that Qt links into every executable using
# the library, so the program and the tests carry the catalogues of the libraries they link.
#
# With Qt's Linguist tools (Debian's qt6-tools-dev) qt_add_translations does it. A Windows kit
# cross-built without them uses the build machine's own lrelease (Debian's qt6-l10n-tools): the
# catalogues are plain XML, the same on every platform.

find_package(Qt6 QUIET COMPONENTS LinguistTools)
if(NOT TARGET Qt6::lrelease)
    find_program(KELVORN_LRELEASE NAMES lrelease-qt6 lrelease
                 PATHS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_CMAKE_FIND_ROOT_PATH
                 DOC "Qt's lrelease, compiling the program's catalogues (.ts) to .qm")
endif()
# lupdate, for the catalogues' completeness check (scripts/translations.py check).
find_program(KELVORN_LUPDATE NAMES lupdate-qt6 lupdate
             PATHS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_CMAKE_FIND_ROOT_PATH
             DOC "Qt's lupdate, reading the program's texts out of its sources")

function(kelvorn_add_translations target folder)
    file(GLOB ts_files CONFIGURE_DEPENDS
         "${PROJECT_SOURCE_DIR}/${folder}/translations/${folder}_*.ts")
    if(NOT ts_files)
        return()
    endif()
    if(TARGET Qt6::lrelease)
        qt_add_translations(${target} TS_FILES ${ts_files} RESOURCE_PREFIX /i18n
                            LRELEASE_OPTIONS -silent)
        return()
    endif()
    if(NOT KELVORN_LRELEASE)
        message(WARNING "No lrelease: ${folder} carries no translations (only Ukrainian texts)")
        return()
    endif()
    set(qm_files)
    file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/i18n")
    foreach(ts ${ts_files})
        get_filename_component(name "${ts}" NAME_WE)
        set(qm "${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.qm")
        add_custom_command(OUTPUT "${qm}"
                           COMMAND "${KELVORN_LRELEASE}" -silent "${ts}" -qm "${qm}"
                           DEPENDS "${ts}" VERBATIM)
        list(APPEND qm_files "${qm}")
    endforeach()
    qt_add_resources(${target} "${target}_translations" PREFIX /i18n
                     BASE "${CMAKE_CURRENT_BINARY_DIR}/i18n" FILES ${qm_files})
endfunction()
