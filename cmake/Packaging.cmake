# Installing the program, its desktop integration and its packages: a .deb on Debian-family
# systems (cpack -G DEB), an NSIS installer on Windows (cpack -G NSIS).
include(GNUInstallDirs)

set(KELVORN_APP_ID "org.kelvorn.Kelvorn")
set(KELVORN_LINUX "${PROJECT_SOURCE_DIR}/resources/linux")
set(KELVORN_ICONS "${PROJECT_SOURCE_DIR}/resources/icons")

# Installing and packaging need only the program: "cmake --install" and "cpack" build it, and
# nothing else (not the tests, tools and benchmarks that "all" holds).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\" --build \"${PROJECT_BINARY_DIR}\"
                                      --target kelvorn --config \${CMAKE_INSTALL_CONFIG_NAME}
                              RESULT_VARIABLE built)
              if(NOT built EQUAL 0)
                  message(FATAL_ERROR \"The program could not be built.\")
              endif()")

if(WIN32)
    # One folder that runs from wherever it is copied (the zip, and what the installer writes):
    # kelvorn.exe, the Qt libraries beside it, the plug-ins in their folders (Qt looks beside the
    # program), Qt's Ukrainian texts in translations\, and qt.conf telling Qt that the folder
    # itself is its prefix.
    install(TARGETS kelvorn RUNTIME DESTINATION .)
    file(WRITE "${PROJECT_BINARY_DIR}/qt.conf" "[Paths]\nPrefix = .\nPlugins = .\n")
    install(FILES "${PROJECT_BINARY_DIR}/qt.conf" DESTINATION .)
    # The kit's own translations when it has them (official kits), else Debian's
    # qt6-translations-l10n (.qm files are the same on every system).
    find_file(KELVORN_QT_TRANSLATIONS qtbase_uk.qm NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
              PATHS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" /usr/share/qt6/translations
              DOC "Qt's Ukrainian translation (qtbase_uk.qm) shipped with the program")
    if(KELVORN_QT_TRANSLATIONS)
        install(FILES "${KELVORN_QT_TRANSLATIONS}" DESTINATION translations)
    else()
        message(WARNING "qtbase_uk.qm not found: Qt's own texts will be English")
    endif()

    if(TARGET Qt6::windeployqt)
        # An official Qt kit: its windeployqt copies what the program needs.
        qt_generate_deploy_app_script(TARGET kelvorn OUTPUT_SCRIPT kelvorn_deploy_script
                                      NO_UNSUPPORTED_PLATFORM_ERROR)
        install(SCRIPT ${kelvorn_deploy_script})
    else()
        # The kit cross-built on Debian (scripts/build-qt-windows.sh) has no windeployqt: the Qt
        # libraries the program links, the plug-ins it loads, and MinGW's run-time libraries.
        set(qt_libraries Core Gui Widgets PrintSupport)
        if(TARGET Qt6::Sql)
            list(APPEND qt_libraries Sql)
        endif()
        foreach(library IN LISTS qt_libraries)
            install(FILES "$<TARGET_FILE:Qt6::${library}>" DESTINATION .)
        endforeach()
        # The windows platform, the off-screen one for --chart and --protocol, the Windows styles.
        install(FILES "$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>"
                      "$<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>" DESTINATION platforms)
        install(FILES "$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>" DESTINATION styles)
        # The journal's database drivers: those built for this kit by
        # scripts/build-sql-drivers-windows.sh (the plug-ins in sqldrivers\, the libraries they
        # load beside the program: libpq.dll and OpenSSL's libssl-3-x64.dll and
        # libcrypto-3-x64.dll, its TLS), else a driver the kit itself carries.
        set(KELVORN_SQL_DRIVERS "" CACHE PATH
            "Folder of the SQL drivers for Windows (sqldrivers/ and bin/), shipped with the program")
        if(KELVORN_SQL_DRIVERS)
            file(GLOB sql_plugins "${KELVORN_SQL_DRIVERS}/sqldrivers/*.dll")
            file(GLOB sql_libraries "${KELVORN_SQL_DRIVERS}/bin/*.dll")
            if(NOT sql_plugins)
                message(FATAL_ERROR "No SQL driver in ${KELVORN_SQL_DRIVERS}/sqldrivers")
            endif()
            install(FILES ${sql_plugins} DESTINATION sqldrivers)
            install(FILES ${sql_libraries} DESTINATION .)
        elseif(TARGET Qt6::QSQLiteDriverPlugin)
            install(FILES "$<TARGET_FILE:Qt6::QSQLiteDriverPlugin>" DESTINATION sqldrivers)
        endif()
        if(MINGW)
            foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
                execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                                OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
                if(NOT IS_ABSOLUTE "${runtime_path}")
                    find_file(runtime_path ${runtime} NO_CACHE
                              PATHS /usr/x86_64-w64-mingw32/lib REQUIRED)
                endif()
                # Debian ships them with their debugging information: ten times the size.
                set(stripped "${PROJECT_BINARY_DIR}/mingw-runtime/${runtime}")
                file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/mingw-runtime")
                execute_process(COMMAND ${CMAKE_STRIP} --strip-debug -o "${stripped}"
                                        "${runtime_path}" COMMAND_ERROR_IS_FATAL ANY)
                install(FILES "${stripped}" DESTINATION .)
            endforeach()
        endif()
    endif()

    set(CPACK_GENERATOR NSIS)
    set(CPACK_PACKAGE_NAME "Kelvorn")
    set(CPACK_PACKAGE_VENDOR "Kelvorn maintainers")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Set up a lathe by the diameters of test parts")
    set(CPACK_PACKAGE_INSTALL_DIRECTORY "Kelvorn")
    set(CPACK_PACKAGE_FILE_NAME "Kelvorn-${PROJECT_VERSION}-win64")
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Kelvorn")
    set(CPACK_STRIP_FILES ON)
    # The Start-menu entry: kelvorn.exe in the installation folder, with its own icon.
    set(CPACK_PACKAGE_EXECUTABLES "kelvorn" "Kelvorn")
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
    set(CPACK_NSIS_DISPLAY_NAME "Kelvorn ${PROJECT_VERSION}")
    set(CPACK_NSIS_PACKAGE_NAME "Kelvorn")
    set(CPACK_NSIS_MUI_ICON "${KELVORN_ICONS}/kelvorn.ico")
    set(CPACK_NSIS_MUI_UNIICON "${KELVORN_ICONS}/kelvorn.ico")
    set(CPACK_NSIS_INSTALLED_ICON_NAME "kelvorn.exe")
    set(CPACK_NSIS_MUI_FINISHPAGE_RUN "kelvorn.exe")
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
    # A 64-bit installer for a 64-bit program (NSIS's default stub is 32-bit).
    set(CPACK_NSIS_DEFINES "Target amd64-unicode")
    set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
    # Input files: Windows types a file by its last extension only, so "name.kelvorn.json" is a
    # .json file. Kelvorn is offered in ".json"'s "Open with" list with its icon, and does not
    # take every JSON file for itself. SHCTX: the machine's or the user's classes, as installed.
    set(progid "Kelvorn.SetupFile")
    set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
        WriteRegStr SHCTX 'Software\\Classes\\${progid}' '' 'Kelvorn input file'
        WriteRegStr SHCTX 'Software\\Classes\\${progid}\\DefaultIcon' '' '$INSTDIR\\kelvorn.exe,0'
        WriteRegStr SHCTX 'Software\\Classes\\${progid}\\shell\\open\\command' '' '$\\\"$INSTDIR\\kelvorn.exe$\\\" $\\\"%1$\\\"'
        WriteRegStr SHCTX 'Software\\Classes\\.json\\OpenWithProgids' '${progid}' ''
        WriteRegStr SHCTX 'Software\\Classes\\Applications\\kelvorn.exe\\SupportedTypes' '.json' ''
        WriteRegStr SHCTX 'Software\\Classes\\Applications\\kelvorn.exe\\shell\\open\\command' '' '$\\\"$INSTDIR\\kelvorn.exe$\\\" $\\\"%1$\\\"'
        System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'")
    set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
        DeleteRegKey SHCTX 'Software\\Classes\\${progid}'
        DeleteRegValue SHCTX 'Software\\Classes\\.json\\OpenWithProgids' '${progid}'
        DeleteRegKey /ifempty SHCTX 'Software\\Classes\\.json\\OpenWithProgids'
        DeleteRegKey /ifempty SHCTX 'Software\\Classes\\.json'
        DeleteRegKey SHCTX 'Software\\Classes\\Applications\\kelvorn.exe'
        DeleteRegKey SHCTX 'Software\\${CPACK_PACKAGE_VENDOR}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}'
        DeleteRegKey /ifempty SHCTX 'Software\\${CPACK_PACKAGE_VENDOR}'
        System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'")
else()
    install(TARGETS kelvorn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # Installed in /usr/bin beside the system's Qt: no search path of its own.
    set_target_properties(kelvorn PROPERTIES INSTALL_RPATH "")
    install(FILES "${KELVORN_LINUX}/${KELVORN_APP_ID}.desktop"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    configure_file("${KELVORN_LINUX}/${KELVORN_APP_ID}.metainfo.xml.in"
                   "${PROJECT_BINARY_DIR}/${KELVORN_APP_ID}.metainfo.xml" @ONLY)
    install(FILES "${PROJECT_BINARY_DIR}/${KELVORN_APP_ID}.metainfo.xml"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES "${KELVORN_LINUX}/${KELVORN_APP_ID}.mime.xml"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME "${KELVORN_APP_ID}.xml")
    install(FILES "${KELVORN_ICONS}/kelvorn.svg"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME "${KELVORN_APP_ID}.svg")
    foreach(size 48 256)
        install(FILES "${KELVORN_ICONS}/kelvorn-${size}.png"
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME "${KELVORN_APP_ID}.png")
    endforeach()

    # Debian's documentation files: the copyright, a compressed changelog and the manual page.
    set(changelog "${PROJECT_BINARY_DIR}/changelog")
    string(TIMESTAMP changelog_date "%a, %d %b %Y 00:00:00 +0000" UTC)
    file(WRITE "${changelog}"
         "kelvorn (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
         "  * Release ${PROJECT_VERSION}.\n\n"
         " -- Kelvorn maintainers <maintainers@kelvorn.org>  ${changelog_date}\n")
    execute_process(COMMAND gzip -9n -f -k "${changelog}")
    configure_file("${KELVORN_LINUX}/kelvorn.1" "${PROJECT_BINARY_DIR}/kelvorn.1" COPYONLY)
    execute_process(COMMAND gzip -9n -f -k "${PROJECT_BINARY_DIR}/kelvorn.1")
    install(FILES "${PROJECT_BINARY_DIR}/kelvorn.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    # The Ukrainian manual page: man -L uk kelvorn.
    file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/man-uk")
    configure_file("${KELVORN_LINUX}/kelvorn.uk.1" "${PROJECT_BINARY_DIR}/man-uk/kelvorn.1" COPYONLY)
    execute_process(COMMAND gzip -9n -f -k "${PROJECT_BINARY_DIR}/man-uk/kelvorn.1")
    install(FILES "${PROJECT_BINARY_DIR}/man-uk/kelvorn.1.gz"
            DESTINATION ${CMAKE_INSTALL_MANDIR}/uk/man1)
    install(FILES "${KELVORN_LINUX}/copyright" "${changelog}.gz"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kelvorn)

    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_NAME "kelvorn")
    set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
    set(CPACK_STRIP_FILES ON)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_SECTION "science")
    set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kelvorn maintainers <maintainers@kelvorn.org>")
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kelvorn.org/")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "set up a lathe by the diameters of test parts")
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
        "Kelvorn computes the set-up of a lathe from the drawing limits of one\n\
diameter and the measured diameters of five to ten test parts: the\n\
tolerance, the set-up tolerance and the set-up size. It judges the\n\
quality and the accuracy of the set-up (Student's test) and draws the\n\
result over a picture of the workpiece. The interface is Ukrainian.")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    # Qt's own dialogs and context menus in Ukrainian after an install on a bare system.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
endif()

set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Kelvorn maintainers <maintainers@kelvorn.org>")
include(CPack)
