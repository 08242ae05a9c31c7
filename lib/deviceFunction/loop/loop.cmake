# The loop tuning pages: each shows its loop as a block diagram read from
# the drive description's folder, bound to the loop's parameter section.
# Part of the step-module library because its module registry names their
# factories and step registrations.
set(_loop_dir "${CMAKE_SOURCE_DIR}/lib/deviceFunction/loop")
target_sources(devicefunction_steps PRIVATE
  ${_loop_dir}/currentlooppageview.h ${_loop_dir}/currentlooppageview.cpp
  ${_loop_dir}/controlmodelooppageview.h ${_loop_dir}/controlmodelooppageview.cpp
  ${_loop_dir}/speedlooppageview.h ${_loop_dir}/speedlooppageview.cpp
  ${_loop_dir}/positionlooppageview.h ${_loop_dir}/positionlooppageview.cpp
  ${_loop_dir}/loopmodules.h ${_loop_dir}/loopmodules.cpp
  ${_loop_dir}/speedloopnotchpopup.h ${_loop_dir}/speedloopnotchpopup.cpp)
target_include_directories(devicefunction_steps PUBLIC ${_loop_dir})
