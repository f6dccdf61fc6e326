# Lays out the library, its header and the package for find_package(Veltrank).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Veltrank)
set(version_file ${PROJECT_BINARY_DIR}/VeltrankConfigVersion.cmake)
write_basic_package_version_file(${version_file} COMPATIBILITY SameMajorVersion)

install(TARGETS Veltrank EXPORT Veltrank INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/veltrank.h TYPE INCLUDE)
install(EXPORT Veltrank NAMESPACE Veltrank:: FILE VeltrankConfig.cmake DESTINATION ${package_dir})
install(FILES ${version_file} DESTINATION ${package_dir})
