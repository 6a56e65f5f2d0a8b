# The application id from the maker's web site: cmake -P appid_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/AppId.cmake)
set(failed 0)
foreach(case
    "https://corvane.example|example.corvane.Quantara"
    "https://corvane.example/|example.corvane.Quantara"
    "http://www.My-Site.co.uk/downloads?x=1|uk.co.my_site.Quantara"
    "https://3d.example:8443/path|example._3d.Quantara"
    "corvane.example|example.corvane.Quantara")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 site)
  list(GET parts 1 expected)
  quantara_app_id(id "${site}")
  if(NOT id STREQUAL expected)
    message(SEND_ERROR "${site}: got ${id}, expected ${expected}")
    set(failed 1)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "application id cases failed")
endif()
