# Run by `cmake --install` (see CMakeLists.txt): writes the launcher and the
# menu entry with the full paths of this installation and installs them.
# Given: VELMORA_SOURCE_DIR and the install's relative
# (or absolute) BINDIR, LIBEXECDIR and DATADIR; CMAKE_INSTALL_PREFIX is the
# prefix of this install.

function(velmora_full_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

velmora_full_path(bindir "${VELMORA_BINDIR}")
velmora_full_path(libexecdir "${VELMORA_LIBEXECDIR}")
velmora_full_path(datadir "${VELMORA_DATADIR}")
set(VELMORA_INSTALLED_PROGRAM "${libexecdir}/velmora/velmora")
set(VELMORA_INSTALLED_DATA "${datadir}/velmora/Data")
set(launcher "${bindir}/velmora")

# The launcher quotes its paths in single quotes; the menu entry's Exec line
# cannot carry the characters its quoting reserves.
foreach(path "${VELMORA_INSTALLED_PROGRAM}" "${VELMORA_INSTALLED_DATA}" "${launcher}")
  if(path MATCHES "['\"`$\\\\%\n]")
    message(FATAL_ERROR "velmora: cannot install under a path holding quotes, $, %, \\ or a new line: ${path}")
  endif()
endforeach()
if(launcher MATCHES " ")
  set(VELMORA_DESKTOP_EXEC "\"${launcher}\"")
else()
  set(VELMORA_DESKTOP_EXEC "${launcher}")
endif()

# Written straight to their places (under DESTDIR when staging a package),
# so installing needs no write access to the build folder.
set(entry "${datadir}/applications/velmora.desktop")
message(STATUS "Installing: $ENV{DESTDIR}${launcher}")
configure_file("${VELMORA_SOURCE_DIR}/scripts/velmora-launcher.sh.in" "$ENV{DESTDIR}${launcher}" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
message(STATUS "Installing: $ENV{DESTDIR}${entry}")
configure_file("${VELMORA_SOURCE_DIR}/scripts/velmora.desktop.in" "$ENV{DESTDIR}${entry}" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${launcher}" "${entry}")
