# The protection functions (limit values, current foldback, power stage):
# their module views, factories, layouts, step registration and pages.
# They are part of the step-module library because its module registry
# names their factories and step registrations.
set(_protection_dir "${CMAKE_SOURCE_DIR}/lib/deviceFunction/protection")
target_sources(devicefunction_steps PRIVATE
  ${_protection_dir}/protectionmodulefunctionview.h ${_protection_dir}/protectionmodulefunctionview.cpp
  ${_protection_dir}/protectionmodules.h ${_protection_dir}/protectionmodules.cpp
  ${_protection_dir}/protectionsteps.h ${_protection_dir}/protectionsteps.cpp
  ${_protection_dir}/protectionpages.h
  ${_protection_dir}/protectionsteppage.h ${_protection_dir}/protectionsteppage.cpp
  ${_protection_dir}/phaselosspageview.h ${_protection_dir}/phaselosspageview.cpp
  ${_protection_dir}/runawaylimitpageview.h ${_protection_dir}/runawaylimitpageview.cpp
  ${_protection_dir}/velocitylimitpageview.h ${_protection_dir}/velocitylimitpageview.cpp
  ${_protection_dir}/maincircuitpageview.h ${_protection_dir}/maincircuitpageview.cpp)
target_include_directories(devicefunction_steps PUBLIC ${_protection_dir})
