// Linked before the node programs: they see the environment node was started with, as the
// native program sees its own (SOURCE_DATE_EPOCH, the DICECRICKET_ settings). A program that
// reads no variable has no environment to fill.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof ENV !== 'undefined') Object.assign(ENV, process.env);
});
