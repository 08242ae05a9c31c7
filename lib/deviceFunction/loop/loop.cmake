# The loop tuning pages: each shows its loop as a block diagram read from
# the drive description's folder, bound to the loop's parameter section.
# Part of the step-module library because its step registrations name them.
set(_loop_dir "${CMAKE_SOURCE_DIR}/lib/deviceFunction/loop")
target_sources(devicefunction_steps PRIVATE
  ${_loop_dir}/currentlooppageview.h ${_loop_dir}/currentlooppageview.cpp)
target_include_directories(devicefunction_steps PUBLIC ${_loop_dir})
