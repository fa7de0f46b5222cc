# quorvane_require(<Package> "<debian packages>" [find_package arguments...])
# Finds a package and stops the configuration with one clear line naming what to install.
macro(quorvane_require package debian)
    find_package(${package} ${ARGN} QUIET)
    if(NOT ${package}_FOUND)
        message(FATAL_ERROR "Missing ${package}: install the Debian package(s) '${debian}' "
                            "(scripts/setup does this).")
    endif()
endmacro()
