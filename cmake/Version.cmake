# The version as every part of the installation shows it: "1.4" for 1.4.0, "1.4.2", and
# "2.0 beta 7" for a pre-release, as the program's own version text reads. The project's
# VERSION is the one place that defines it; the release list (packaging/releases.txt) and the
# Debian changelog repeat it, and a test compares them.
set(QUANTARA_VERSION_BUILD 0 CACHE STRING "The fourth number of the file version")
option(QUANTARA_PRERELEASE "Mark the build as a pre-release" OFF)
set(QUANTARA_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
if(NOT PROJECT_VERSION_PATCH EQUAL 0)
  string(APPEND QUANTARA_VERSION_TEXT ".${PROJECT_VERSION_PATCH}")
endif()
# Debian's spelling sorts a pre-release before its release: 2.0~beta7 < 2.0.
set(QUANTARA_DEBIAN_VERSION "${QUANTARA_VERSION_TEXT}")
if(QUANTARA_PRERELEASE)
  string(APPEND QUANTARA_DEBIAN_VERSION "~beta${QUANTARA_VERSION_BUILD}")
  string(APPEND QUANTARA_VERSION_TEXT " beta ${QUANTARA_VERSION_BUILD}")
endif()
