// Sweeps a band of light across a sprite, and leaves the sprite as it was when the effect's time is over.
// u_direction: 0 rightwards, 1 leftwards, 2 upwards, 3 downwards.
// u_repeats: the number of sweeps in that time; 0 sweeps once in each such time, for ever.
// u_algorithm: 0 a broad white gleam; 1 a thin green scanner's line; 2 only the band is lit and the rest is dark.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform int u_direction;
uniform int u_repeats;
uniform int u_algorithm;

varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_local;
varying float v_progress;
varying float v_cycle;

// From 0 at the edge where the effect starts to 1 at the opposite one.
float along() {
    float place = u_direction < 2 ? v_local.x : v_local.y;
    return u_direction == 1 || u_direction == 3 ? 1.0 - place : place;
}

void main() {
    float sweep = u_repeats > 0 ? fract(v_progress * float(u_repeats)) : v_cycle;
    float running = u_repeats > 0 && v_progress > 0.9999 ? 0.0 : 1.0;
    float halfWidth = u_algorithm == 1 ? 0.06 : 0.25;
    float band = 1.0 - smoothstep(0.0, halfWidth, abs(along() - sweep));

    vec4 color = texture2D(u_texture, v_texCoord);
    vec3 light = (u_algorithm == 1 ? vec3(0.4, 1.0, 0.6) : vec3(1.0)) * color.a;
    vec3 scanned = u_algorithm == 2 ? color.rgb * mix(0.4, 1.0, band) : mix(color.rgb * 0.92, light, 0.8 * band);
    gl_FragColor = vec4(mix(color.rgb, scanned, running), color.a) * v_color;
}
