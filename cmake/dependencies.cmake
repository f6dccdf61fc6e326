# The target veltrank_dependencies: the system's shared libraries on Linux, static ones on Windows.
add_library(veltrank_dependencies INTERFACE)
target_compile_definitions(veltrank_dependencies INTERFACE ZLIB_CONST OPENSSL_API_COMPAT=10100)

if(WIN32)
  set(script ${PROJECT_SOURCE_DIR}/scripts/lib/cross-dependencies)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  execute_process(COMMAND ${script} OUTPUT_VARIABLE prefixes OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" prefixes "${prefixes}")
  foreach(prefix IN LISTS prefixes)
    file(GLOB archives ${prefix}/lib/*.a)
    target_include_directories(veltrank_dependencies SYSTEM INTERFACE ${prefix}/include)
    target_link_libraries(veltrank_dependencies INTERFACE ${archives})
  endforeach()
  target_link_libraries(veltrank_dependencies INTERFACE z bcrypt crypt32 iphlpapi ntdll ws2_32)
  target_compile_definitions(veltrank_dependencies INTERFACE
    CURL_STATICLIB ZIP_STATIC NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
else()
  find_package(PkgConfig REQUIRED)
  find_package(Threads REQUIRED)
  pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
                    libcurl>=7.87 jsoncpp>=1.9.2 libcrypto libzip zlib)
  target_link_libraries(veltrank_dependencies INTERFACE
    PkgConfig::SYSTEM_LIBRARIES Threads::Threads ${CMAKE_DL_LIBS})
endif()
