# The application id: the maker's web-site domain reversed, plus the program's name, so
# https://corvane.example gives example.corvane.Quantara.
function(quantara_app_id out site)
  string(REGEX REPLACE "^[A-Za-z][A-Za-z0-9+.-]*://" "" host "${site}")
  string(REGEX REPLACE "[/:?#].*$" "" host "${host}")
  string(REGEX REPLACE "^www\\." "" host "${host}")
  string(TOLOWER "${host}" host)
  # An id's parts may not hold hyphens nor begin with a digit.
  string(REPLACE "-" "_" host "${host}")
  string(REPLACE "." ";" parts "${host}")
  list(REVERSE parts)
  list(TRANSFORM parts REPLACE "^([0-9])" "_\\1")
  list(JOIN parts "." id)
  set(id "${id}.Quantara")
  if(NOT id MATCHES "^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)+$")
    message(FATAL_ERROR "the maker's web site \"${site}\" gives no usable application id (${id})")
  endif()
  set(${out} "${id}" PARENT_SCOPE)
endfunction()
