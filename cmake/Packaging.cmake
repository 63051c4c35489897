# The Debian package (`make package`): the program in /usr/games, the manual page in section 6,
# bash completion, and the README, copyright, changelog and the shard recipes under
# /usr/share/doc/dicecricket.
# The version is the project's; the dependencies come from the program's shared libraries.
set(PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(PACKAGED_DIR ${PROJECT_BINARY_DIR}/packaging)

# Manual page and changelog carry the version and are shipped compressed, as Debian asks.
configure_file(${PACKAGING_DIR}/dicecricket.6.in ${PACKAGED_DIR}/dicecricket.6 @ONLY)
configure_file(${PACKAGING_DIR}/changelog.in ${PACKAGED_DIR}/changelog @ONLY)
foreach(page dicecricket.6 changelog)
  add_custom_command(
    OUTPUT ${PACKAGED_DIR}/${page}.gz
    COMMAND gzip -9nc ${PACKAGED_DIR}/${page} > ${PACKAGED_DIR}/${page}.gz
    DEPENDS ${PACKAGED_DIR}/${page}
    VERBATIM)
endforeach()
add_custom_target(package_pages ALL
  DEPENDS ${PACKAGED_DIR}/dicecricket.6.gz ${PACKAGED_DIR}/changelog.gz)

install(TARGETS dicecricket RUNTIME DESTINATION games)
install(FILES ${PACKAGED_DIR}/dicecricket.6.gz DESTINATION share/man/man6)
install(FILES ${PACKAGING_DIR}/dicecricket.bash-completion
        DESTINATION share/bash-completion/completions RENAME dicecricket)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PACKAGING_DIR}/copyright
              ${PACKAGED_DIR}/changelog.gz
        DESTINATION share/doc/dicecricket)
# The recipes that spread a long run's shards over GNU parallel or a Slurm job array.
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/dicecricket-shards
                 ${PROJECT_SOURCE_DIR}/tools/dicecricket-shards.sbatch
        DESTINATION share/doc/dicecricket/examples)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dicecricket)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Dice Cricket developers <developers@dicecricket.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice cricket game for the terminal")
set(CPACK_PACKAGE_DESCRIPTION
    "Pick a competition (Test matches, one-day internationals, or the BBL
and IPL T20 leagues) and two teams, and play the match one ball at a
time: each press of Bowl rolls the dice for a dot ball, runs or a
wicket. Quick matches, many-match statistics and a scripted driver
play without a screen.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The shard recipe in the examples plays through GNU parallel.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS parallel)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
include(CPack)
